#pragma once

// Which functions the function picker of each kind of digital element offers.
// The elements live in a higher layer; they pick their row here and ask it for
// the labels, so the lists stay data beside the catalogue they draw from.

#include <QStringList>
#include <QVector>

namespace parameter
{

class ElementFunctions
{
public:
    enum ListKind
    {
        lkOnly,  // just the listed CAN ids
        lkExcept // every function but the listed CAN ids
    };

    ListKind kind;
    QVector<qint32> canIds;
    bool perCylinder;

    // The sorted picker labels (per-cylinder labels in place of "EGT"/"CHT"
    // where the list asks for them).
    QStringList Labels() const;

    static const ElementFunctions& Value();
    // Horizontal and vertical bars and the horizontal bar group.
    static const ElementFunctions& Bar();
    static const ElementFunctions& Arc();
    static const ElementFunctions& CarburetorBar();
    static const ElementFunctions& CompactBar();
    static const ElementFunctions& FuelBar();
    // Throttle box and throttle value.
    static const ElementFunctions& Throttle();
    static const ElementFunctions& Time();
    // Vertical and horizontal sliders.
    static const ElementFunctions& Slider();
};

} // namespace parameter
