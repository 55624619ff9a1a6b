/*
 * TestItem draws itself as a pixmap filled with its state colour. Its size comes from ptWidth and
 * ptHeight when set, otherwise from the fixed size. Its public fields let tests choose what the
 * kind, function, choices and warnings overrides return, and m_nRedraws counts Redraw calls.
 * TestScale is a fixed 100 x 100 blue scale item. Both add one to TestItem::s_nAlive on
 * construction and take one away on destruction, so a test can compare the count before and after
 * to find items that were never deleted.
 */
#pragma once

// Small concrete items for exercising the scene mechanics: a plain
// rectangle whose size comes from ptWidth/ptHeight when it has them.

#include <QDomElement>
#include <QPainter>
#include <QPixmap>

#include "file/xmlwriter.h"
#include "scene/facetragraphicsitem.h"
#include "scene/scalegraphicsitem.h"

namespace testsupport
{

// Selects which size properties the constructor sets; with None, Redraw uses only the fixed size.
enum class Sizes
{
    None,
    WidthOnly,
    Both
};

class TestItem : public gui::FacetraGraphicsItem
{
public:
    // Items alive right now, to show that nothing leaks.
    static int s_nAlive;

    explicit TestItem(Sizes eSizes = Sizes::Both, const QSize& rSize = QSize(40, 20),
                      const parameter::GlobalUnits* pUnits = nullptr)
        : gui::FacetraGraphicsItem(pUnits), m_fixedSize(rSize)
    {
        ++s_nAlive;
        if (eSizes != Sizes::None)
            SetProperty(ptWidth, rSize.width());
        if (eSizes == Sizes::Both)
            SetProperty(ptHeight, rSize.height());
        // The properties are set before Redraw, so the first pixmap already has their size;
        // m_nRedraws is 1 once construction ends.
        InitFlags();
        setAcceptHoverEvents(true);
        Redraw();
    }
    ~TestItem() override { --s_nAlive; }

    int GetKind() const override { return m_nKind; }
    void WriteXml(XmlWriter& rWriter) const override
    {
        rWriter.OpenElement(GetTypeKey(), GetXmlAttributes());
        // Writes one text element per property, named by its numeric key.
        for (PropertyType eKey : GetPropertyList())
            rWriter.TextElement(QString::number(eKey), GetProperty(eKey).toString());
        rWriter.CloseElement(GetTypeKey());
    }
    void ReadXml(const QDomElement&) override {}
    QString GetTypeKey() const override { return QStringLiteral("test"); }
    QStringList GetChoices(PropertyType eKey) const override { return m_choices.value(eKey); }
    QStringList GetWarnings() const override { return m_warnings; }
    int GetFunction() const override { return m_nFunction; }
    void Redraw() override
    {
        ++m_nRedraws;
        // For example, WidthOnly with 40 x 20 and ptWidth later set to 60 redraws at 60 x 20.
        QSize size = m_fixedSize;
        if (HasProperty(ptWidth))
            size.setWidth(GetProperty(ptWidth).toInt());
        if (HasProperty(ptHeight))
            size.setHeight(GetProperty(ptHeight).toInt());
        QPixmap pixmap(size);
        pixmap.fill(GetStateColor());
        setPixmap(pixmap);
    }

    QMap<PropertyType, QStringList> m_choices;
    QStringList m_warnings;
    int m_nFunction = 0;
    int m_nKind = ekValue;
    int m_nRedraws = 0;

private:
    QSize m_fixedSize;
};

class TestScale : public gui::ScaleGraphicsItem
{
public:
    TestScale()
    {
        ++TestItem::s_nAlive;
        InitFlags();
        Redraw();
    }
    ~TestScale() override { --TestItem::s_nAlive; }

    void WriteXml(XmlWriter&) const override {}
    void ReadXml(const QDomElement&) override {}
    QString GetTypeKey() const override { return QStringLiteral("scale"); }
    QStringList GetChoices(PropertyType) const override { return {}; }
    QStringList GetWarnings() const override { return {}; }
    void Redraw() override
    {
        QPixmap pixmap(100, 100);
        pixmap.fill(Qt::blue);
        setPixmap(pixmap);
    }
    void ResetToDefaults(QUndoStack*) override {}
    PropertyValues GetScaleProperties() const override { return m_scaleProperties; }

    PropertyValues m_scaleProperties;
};

} // namespace testsupport
