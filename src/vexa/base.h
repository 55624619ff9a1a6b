#pragma once

// The common base of the sixteen display elements of the Vexa screen. Each
// element is a scene item whose pixmap is a faithful picture of what the
// instrument draws. The base holds the model's choice tables and gives every
// kind its choice lists, captions with units, function-dependent decimals and
// steps, limit and label warnings and the band position used by bars and arcs.

#include <QByteArray>
#include <QStringList>

#include "parameter/paramfunction.h"
#include "scene/facetragraphicsitem.h"

namespace gui::vexa
{

class ElementVocabulary;
class VocabularyTable;

class Base : public gui::FacetraGraphicsItem
{
public:
    // Label-size ids of the built-in element fonts.
    enum FontId
    {
        fiTiny = 10,
        fiSmall = 15,
        fiNormal = 20,
        fiLarge = 25,
        fiHuge = 35
    };

    // Band layouts of ptLowEnd and ptHighEnd: which colour bands lie beyond green.
    enum EndId
    {
        eiRedYellow = 0,
        eiYellow = 1,
        eiRed = 2,
        eiCarburetor = 3, // low end only: green at both ends, yellow in the middle
        eiGreen = 4
    };

    enum AlignmentId
    {
        aiLeft = 0,
        aiRight = 1,
        aiCenter = 2
    };

    // Comparison codes of the limit warnings: the relation that must hold.
    enum Comparison
    {
        cmLess = 0,
        cmGreaterOrEqual = 1,
        cmLessOrEqual = 2,
        cmGreater = 3,
        cmEqual = 4
    };

    static constexpr int MaxLabelLength = 15;

    // pVocabulary: the model's choice tables, never owned and never changed.
    Base(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
         QGraphicsItem* pParent = nullptr);

    void WriteXml(XmlWriter& rWriter) const override;
    void ReadXml(const QDomElement& rElement) override;
    QStringList GetChoices(PropertyType eKey) const override;
    QString GetPropertyName(PropertyType eKey) const override;
    int GetDecimals() const override;
    float GetStep() const override;
    int GetFunction() const override;
    int GetFunctionIndex() const override;

    // Where the bands of a bar and of the arc end, as fractions of their length: the red end
    // band, then the yellow one.
    static constexpr float BarRedFraction = 0.1f;
    static constexpr float BarYellowFraction = 0.25f;
    static constexpr float ArcRedFraction = 0.082f;
    static constexpr float ArcYellowFraction = 0.182f;

    // Place of the value v along a bar (BarRedFraction, BarYellowFraction) or the arc
    // (ArcRedFraction, ArcYellowFraction) as a fraction 0..1, from the four limits and the
    // band layout.
    float BandPosition(float fValue, float fRed, float fYellow) const;

    const ElementVocabulary* GetVocabulary() const { return m_pVocabulary; }

    // Id of the chosen caption of a choice property in its table: -1 when the
    // caption is missing (0 for the alarm styles).
    int ChoiceId(PropertyType eKey) const;
    // Ids of ptLowEnd and ptHighEnd; both 4 ("Green") when there is no low end.
    int LowEndId() const;
    int HighEndId() const;
    int FontIdOf() const { return ChoiceId(ptLabelSize); }
    float FloatProperty(PropertyType eKey) const;
    QString TextProperty(PropertyType eKey) const;
    // The label as glyph codes: one byte per character in Latin-1.
    QByteArray LabelBytes() const;

    // Appends the warning that a OP b does not hold, naming the two properties.
    static void CompareValues(QStringList& rWarnings, int iCode, float fA, float fB,
                              const QString& rqsNameA, const QString& rqsNameB);
    // Code that a pair of limits must satisfy for a band end id.
    static int ComparisonCodeOfEnd(int iEndId);
    // Name of the relation with the given code.
    static QString ComparisonName(int iCode);
    static QString LabelLengthWarning();

protected:
    // The common limit checks of value-like elements.
    // A limit of an alarm beyond what the function can measure is sent to the instrument as it
    // is, so it is pointed out.
    void AppendRangeWarnings(QStringList& rWarnings) const;
    void AppendLimitWarnings(QStringList& rWarnings) const;
    // The label length check.
    void AppendLabelWarning(QStringList& rWarnings) const;
    // Drops the alarm styles and the four limits, for kinds that show a value without bands.
    void RemoveLimitsAndAlarms();
    // The table a choice property's captions come from; null for other keys.
    const VocabularyTable* TableOf(PropertyType eKey) const;
    // Caption of the catalogue function with the given CAN id.
    static QString FunctionCaption(int iCanId);
    // The catalogue row of the function caption (the empty row when unknown).
    parameter::FunctionInfo FunctionRow() const;

private:
    const ElementVocabulary* m_pVocabulary;
};

} // namespace gui::vexa
