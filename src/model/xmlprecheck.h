#pragma once

#include <QByteArray>
#include <QString>

namespace gui
{

// A streaming scan of a project document made before any DOM is built. The toolkit's DOM
// parser recurses once per nesting level and expands internal entities without a bound, so a
// small hostile file could overflow the stack or stall the editor; this scan refuses such
// documents while using constant stack and memory per level. Real projects are a few levels
// deep, hold at most a few thousand elements and a few megabytes, far below the limits.
class XmlPreCheck
{
public:
    enum Outcome
    {
        ocPassed,    // safe to hand to the DOM parser
        ocMalformed, // not well-formed; line, column and message tell where
        ocRefused    // well-formed or not, too hostile to parse further
    };

    struct Limits
    {
        qint64 maxBytes = 32 * 1024 * 1024;
        int maxDepth = 256;
        // Entries of the root's sections (the elements of the panels, among a few others):
        // each becomes a scene item with its picture, so a flood of them would stall opening.
        int maxEntries = 10000;
        // The DOM parser keeps an element's attributes in a list searched on every insertion,
        // so a flood of attributes costs quadratic time; real elements carry a handful.
        int maxAttributes = 64;
        // Character data of one text node: far above any label, yet a picture of it stays small.
        int maxText = 64 * 1024;
        // Nodes (elements, texts, comments, instructions) inside one entry of a section and in
        // the rest of the document: every node costs the DOM about a hundred bytes, so floods
        // of empty elements, comments or character references would take gigabytes.
        int maxNodesPerEntry = 512;
        int maxNodesOutsideEntries = 20000;
    };

    struct Result
    {
        Outcome outcome = ocPassed;
        int line = 0;
        int column = 0;
        QString message;

        bool Passed() const { return outcome == ocPassed; }
    };

    static Result Check(const QByteArray& bytes);
    static Result Check(const QByteArray& bytes, const Limits& limits);
};

} // namespace gui
