#pragma once

// The common part of the round-scale elements: the scale keys with their file names, the
// style defaults per model, the choices, the structures handed to the dial painter, painting
// into the item's pixmap or any other paint device, the reset to defaults and the limits
// view that fills Value elements. A subclass gives the needle types it offers, its property
// defaults, its bands, marks and validation.

#include <QSize>

#include "parameter/paramfunction.h"
#include "scene/scalegraphicsitem.h"
#include "tovi/scaledata.h"

class QPainter;

namespace gui::vexa
{

class ScaleBase : public gui::ScaleGraphicsItem
{
public:
    // The instrument model number the element is made for; it selects painter and styles.
    enum ModelNumber
    {
        mn57 = 0,
        mn80 = 1,
        mnAltimeter80 = 2
    };
    // A band edge of this value is switched off.
    static constexpr float Unset = -999999.0f;

    ScaleBase(int iModel, const parameter::GlobalUnits* pUnits);

    QString GetTypeKey() const override { return QStringLiteral("scale"); }
    void WriteXml(XmlWriter& rWriter) const override;
    void ReadXml(const QDomElement& rElement) override;
    QStringList GetChoices(PropertyType eKey) const override;
    int GetDecimals() const override;
    int GetPropertyDecimals(PropertyType eKey) const override;
    int GetFunction() const override;
    void Redraw() override;
    void ResetToDefaults(QUndoStack* pUndoStack) override;
    PropertyValues GetScaleProperties() const override;

    int Model() const { return m_iModel; }
    // Type number of the Needle label; -1 when the label is unknown.
    int ScaleType() const;
    // Function descriptor of the scale type (IAS 3, Engine RPM 12, Generic 0, Altitude 1).
    int ScaleDescriptor() const;
    int Decimals() const;
    bool IsAirspeed() const;

    // The key/value lists a reset applies, in the order they are set.
    virtual PropertyValues PropertyDefaults(int iType) const = 0;
    PropertyValues StyleDefaults(int iType) const;
    // The band keys the colour section shows for the current needle.
    virtual PropertyList ColorKeys() const = 0;

    tovi::ScaleTicks Ticks() const;
    virtual tovi::ScaleBands Bands() const = 0;
    virtual tovi::VMarks Marks() const;
    tovi::ScaleStyle Style() const;
    // The unit name of the scale's function in the project's units; empty without one.
    QString UnitText() const;
    // Draws the dial with the model's painter (export flag 0 for the page, 1 for SVG); false
    // when the model has no painter.
    bool Paint(QPainter& rPainter, int iExportFlag) const;
    // Size of the item's picture: the face of the model.
    QSize FaceSize() const;

    // The project-file name of a key; empty for keys written elsewhere or not at all.
    static QString XmlName(PropertyType eKey);
    static bool IsUnset(float fValue);

protected:
    // Sets the Needle, then the property and style defaults of its type; places the item.
    void Initialize(const QString& rqsNeedle);
    virtual QStringList NeedleChoices() const = 0;
    float Number(PropertyType eKey) const;
    int Integer(PropertyType eKey) const;

private:
    void ApplyValues(const PropertyValues& rValues);

    int m_iModel;
};

} // namespace gui::vexa
