#pragma once

// The vocabulary shared by every scene item, the properties panel, the undo
// commands and the project file: property keys, panel sections, item types,
// element kinds and resize handles.

#include <QGraphicsItem>
#include <QList>
#include <QPair>
#include <QVariant>

// Key under which an item stores a property value as item data. The values
// are fixed: the properties panel, the project reader and saved undo entries
// refer to them by number.
enum PropertyType
{
    ptTestValue = 65536,
    ptLabel,
    ptLabelSize,
    ptAlignment,
    ptFunction,
    ptEngineType,
    ptCount,
    ptLowEnd,
    ptYellowLow,
    ptGreenLow,
    ptHighEnd,
    ptGreenHigh,
    ptYellowHigh,
    ptCapacity,
    ptAlarmLow,
    ptAlarmHigh,
    ptAlarm,
    ptColor,
    ptThickness,
    ptWidth,
    ptHeight,
    ptBand,
    ptRatio,
    ptRatioValues,
    ptAlarmLowMode,
    ptAlarmLowValue,
    ptAlarmHighMode,
    ptAlarmHighValue,
    ptNeedle,
    ptUnit,
    ptMajorStep,
    ptMinorCount,
    ptLabelStart,
    ptLabelStep,
    ptDecimals,
    ptMultiples,
    ptScaleStart,
    ptScaleRedLow,
    ptScaleYellowLow,
    ptScaleGreen,
    ptScaleYellowHigh,
    ptScaleRedHigh,
    ptVneDash,
    ptScaleEnd,
    ptWhiteStart,
    ptWhiteEnd,
    ptVy,
    ptVa,
    ptVref,
    ptVfe,
    ptMajorLength,
    ptMajorWidth,
    ptMajorOffset,
    ptMinorLength,
    ptMinorWidth,
    ptMinorOffset,
    ptBandWidth,
    ptBandOffset,
    ptLabelFontSize,
    ptLabelOffset,
    ptVRectLength,
    ptVRectWidth,
    ptVRectOffset,
    ptVTriangleLength,
    ptVTriangleOffset,
    ptArcStart,
    ptArcSpan,
    ptInvalid
};

// Sections of the properties panel.
enum PropertyGroup
{
    pgFunction = 0,
    pgScaleNeedle,
    pgLimits,
    pgText,
    pgAlarmLimits,
    pgAlarms,
    pgProperties,
    pgColor,
    pgSize,
    pgScale,
    pgScaleColors,
    pgScaleMarkers,
    pgScaleStyle,
    pgInvalid
};

// Value of QGraphicsItem::type() for the three families of editable items.
enum ItemType
{
    ItemTypeElement = QGraphicsItem::UserType + 1,
    ItemTypeGroup = QGraphicsItem::UserType + 2,
    ItemTypeScale = QGraphicsItem::UserType + 3
};

// Number each concrete item class answers from GetKind. 19 is unused.
enum ElementKind
{
    ekArc = 0,
    ekHorizontalBar = 1,
    ekHorizontalBarCompound = 2,
    ekCarburetorBar = 3,
    ekVerticalBar = 4,
    ekText = 5,
    ekValue = 6,
    ekBox = 7,
    ekFuelBar = 8,
    ekCompactBar = 9,
    ekSliderVertical = 10,
    ekSliderHorizontal = 11,
    ekThrottleBox = 12,
    ekTime = 13,
    ekThrottleValue = 14,
    ekLine = 15,
    ekLineVertical = 16,
    ekRectangle = 17,
    ekFrame = 18,
    ekGroup = 20,
    ekEngineStatus = 21,
    ekScale = 22
};

// Handle grabbed to resize an item; rhNone means the press moves it.
enum ResizeHandle
{
    rhCorner = 0, // bottom-right corner: width and height
    rhBottom = 1, // bottom edge: height
    rhRight = 2,  // right edge: width
    rhNone = 3
};

// One property value; lists of them are what edits, pastes and defaults carry.
using PropertyValue = QPair<PropertyType, QVariant>;
using PropertyValues = QList<PropertyValue>;
using PropertyList = QList<PropertyType>;
