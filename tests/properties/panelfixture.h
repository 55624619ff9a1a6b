#pragma once

// A Vexa project open in the work area, as the editor shows it: the page, its
// undo stack and the properties panel wired to them. Also two element kinds
// that carry the limits and the alarm sections, which the panel edits for any
// element that has them.

#include <QUndoStack>

#include <memory>

#include "model/abstractmodel.h"
#include "vexa/elementvocabulary.h"
#include "properties/widgetproperties.h"
#include "scene/facetrascene.h"
#include "app/widgetcentral.h"
#include "scene/widgetpage.h"
#include "vexa/horizontalbar.h"
#include "vexa/value.h"

namespace testsupport
{

// A horizontal bar with the ratio keys of the limits section.
class RatioBar : public gui::vexa::HorizontalBar
{
public:
    explicit RatioBar(const parameter::GlobalUnits* pUnits)
        : HorizontalBar(&gui::vexa::ElementVocabulary::Shared(), pUnits)
    {
        SetProperty(ptRatio, QStringLiteral("Absolute Ratio"));
        SetProperty(ptRatioValues, QVariantList());
    }
};

// A value with the alarm keys of the alarm section.
class AlarmValue : public gui::vexa::Value
{
public:
    explicit AlarmValue(const parameter::GlobalUnits* pUnits)
        : Value(&gui::vexa::ElementVocabulary::Shared(), pUnits)
    {
        SetProperty(ptAlarmLowMode, QStringLiteral("OFF"));
        SetProperty(ptAlarmLowValue, 11.0f);
        SetProperty(ptAlarmHighMode, QStringLiteral("ON"));
        SetProperty(ptAlarmHighValue, 15.0f);
    }
};

class PanelFixture
{
public:
    explicit PanelFixture(
        const gui::vexa::Instrument& rInstrument = gui::vexa::Instrument(gui::vexa::VexaModel::vmI))
        : m_pModel(gui::vexa::AbstractModel::Create(rInstrument))
    {
        m_central.LoadModel(m_pModel.get());
    }
    ~PanelFixture() { m_central.Clear(); }

    gui::WidgetCentral& Central() { return m_central; }
    gui::vexa::AbstractModel& Model() { return *m_pModel; }
    gui::WidgetPage* Page() { return m_central.CurrentPage(); }
    gui::FacetraScene* Scene() { return Page()->Scene(); }
    QUndoStack* Stack() { return Page()->UndoStack(); }
    gui::WidgetProperties* Panel() { return m_central.PropertiesPanel(); }
    const parameter::GlobalUnits* Units() { return &m_pModel->Units(); }

    // Places an element of the palette kind (or the given item) on the page.
    gui::FacetraGraphicsItem* Add(int iKind) { return Add(m_pModel->CreateItem(iKind)); }
    gui::FacetraGraphicsItem* Add(gui::FacetraGraphicsItem* pItem)
    {
        Page()->AddItem(pItem);
        return pItem;
    }
    // Makes exactly these items the selection, as clicking them would.
    void Select(const QList<gui::FacetraGraphicsItem*>& rItems)
    {
        Scene()->clearSelection();
        for (gui::FacetraGraphicsItem* pItem : rItems)
            pItem->GraphicsItem()->setSelected(true);
    }

private:
    gui::WidgetCentral m_central;
    std::unique_ptr<gui::vexa::AbstractModel> m_pModel;
};

} // namespace testsupport
