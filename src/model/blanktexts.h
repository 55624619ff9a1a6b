#pragma once

#include <QByteArray>

class QDomDocument;

namespace gui
{

// Gives back the texts the DOM parser drops: an element whose whole text is white space (a
// label of one blank, two blanks or a no-break space) arrives without it. A streaming pass over
// the same bytes finds those texts and puts them into the matching elements, so every text the
// editor writes is read back exactly.
class BlankTexts
{
public:
    static void Restore(const QByteArray& rBytes, QDomDocument& rDocument);
};

} // namespace gui
