#pragma once

#include <QByteArray>
#include <QDomDocument>

#include <functional>

namespace gui
{

// Reads a project document in parts, so that a project of many elements never lives in memory
// as one tree: the outline is the root with every section but the elements of its panels, and
// the elements follow one at a time, each built alone and freed once the model has read it.
// Texts come back as the whole-tree reader gives them, a text of white space alone included.
// A document of an unusual shape (an "aliens" section before a panel) is left to the
// whole-tree reader, which keeps the order in which the model reads the sections.
class ProjectParts
{
public:
    using ElementVisit = std::function<void(const QDomElement& rElement)>;

    // Reads the outline of bytes the safety scan has passed. False when the stream reader
    // stops on an error or the document has an unusual shape.
    bool Read(const QByteArray& rBytes);
    // The root of the outline: its panels and "aliens" section carry no elements.
    QDomElement Root() const { return m_outline.documentElement(); }
    // Gives each element of the panels, then of the first "aliens" section, in file order.
    // False when the document cannot be read; never after Read succeeded.
    bool ForEachElement(const ElementVisit& rVisit) const;

private:
    QByteArray m_bytes;
    QDomDocument m_outline;
};

} // namespace gui
