#pragma once

class QDomElement;
class XmlWriter;

namespace gui::vexa
{

class Base;

// The element sub-tree of the project file for every display element: the tag and its
// attributes, the position (the anchor for aligned elements, in scene coordinates), and one
// entry per property with choice keys, numbers in the function's fixed unit and the function's
// sub-elements for the instrument. Reading gives back what writing stored.
class ElementXml
{
public:
    static void Write(const Base& rElement, XmlWriter& rWriter);
    static void Read(Base& rElement, const QDomElement& rXml);
};

} // namespace gui::vexa
