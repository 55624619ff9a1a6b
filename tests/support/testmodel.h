#pragma once

// Small stand-ins for the page tests: an element of a fixed kind and size, a
// model whose factory makes such elements, and a round scale stand-in.

#include <QPainter>
#include <QPixmap>

#include "model/modelvexa.h"
#include "scene/facetragraphicsitem.h"
#include "scene/scalegraphicsitem.h"

namespace testsupport
{

// An element with width and height properties that paints a filled box.
class TestElement : public gui::FacetraGraphicsItem
{
public:
    TestElement(int iKind, const QSize& rSize) : m_iKind(iKind)
    {
        SetProperty(ptWidth, rSize.width());
        SetProperty(ptHeight, rSize.height());
        SetProperty(ptLabel, QString("element %1").arg(iKind));
        InitFlags();
        Redraw();
    }

    int GetKind() const override { return m_iKind; }
    void WriteXml(XmlWriter& /*rWriter*/) const override {}
    void ReadXml(const QDomElement& /*rElement*/) override {}
    QString GetTypeKey() const override { return "test"; }
    QStringList GetChoices(PropertyType /*eKey*/) const override { return {}; }
    QStringList GetWarnings() const override { return {}; }
    void Redraw() override
    {
        QPixmap pixmap(GetProperty(ptWidth).toInt(), GetProperty(ptHeight).toInt());
        pixmap.fill(QColor(0, 160, 255));
        QPainter painter(&pixmap);
        painter.setPen(Qt::white);
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        setPixmap(pixmap);
    }

private:
    int m_iKind;
};

// A round scale stand-in: a 200 x 150 face that cannot be moved or deleted.
class TestScale : public gui::ScaleGraphicsItem
{
public:
    TestScale()
    {
        InitFlags();
        Redraw();
    }

    void WriteXml(XmlWriter& /*rWriter*/) const override {}
    void ReadXml(const QDomElement& /*rElement*/) override {}
    QString GetTypeKey() const override { return "scale"; }
    QStringList GetChoices(PropertyType /*eKey*/) const override { return {}; }
    QStringList GetWarnings() const override { return {}; }
    void Redraw() override
    {
        QPixmap pixmap(200, 150);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setBrush(QColor(60, 60, 60));
        painter.drawEllipse(pixmap.rect().adjusted(0, 0, -1, -1));
        setPixmap(pixmap);
    }
    void ResetToDefaults(QUndoStack* /*pUndoStack*/) override {}
    PropertyValues GetScaleProperties() const override { return {}; }
};

// Size of the stand-in elements the test model makes: a Value is 40 x 20.
inline QSize TestElementSize(int iKind)
{
    return iKind == 6 ? QSize(40, 20) : QSize(30 + iKind, 16);
}

// A Vexa model whose factory makes test elements for every palette id.
class TestModel : public gui::vexa::ModelVexa
{
public:
    explicit TestModel(
        const gui::vexa::Instrument& rInstrument = gui::vexa::Instrument(gui::vexa::VexaModel::vmI))
        : ModelVexa(rInstrument)
    {
    }

    gui::FacetraGraphicsItem* CreateItem(std::int32_t iId) const override
    {
        if (iId < 0 || iId > 21)
        {
            return nullptr;
        }
        return new TestElement(iId, TestElementSize(iId));
    }
};

} // namespace testsupport
