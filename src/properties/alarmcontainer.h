#pragma once

// The alarm section: an ON/OFF switch per end, the alarm value and whether
// the alarm sounds only while the engine runs. Every change goes to all
// selected items as one undo step, so it can be undone and is saved.

#include "properties/propertycontainer.h"

class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

namespace gui
{

class ToggleButton;

class AlarmContainer : public PropertyContainer
{
    Q_OBJECT

public:
    explicit AlarmContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    void SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack) override;
    void ClearItems() override;
    void RefreshValues() override;

    static QString ModeText(int iMode);

    // One end of the alarm: its widgets and keys.
    struct End
    {
        QLabel* pLabel;
        ToggleButton* pToggle;
        QDoubleSpinBox* pSpin;
        QCheckBox* pCheck;
        PropertyType eModeKey;
        PropertyType eValueKey;
    };
    const End& Low() const { return m_low; }
    const End& High() const { return m_high; }

public slots:
    void SetAlarmLow();
    void SetAlarmHigh();
    void SetEngine(int iEngineType) { m_iEngineType = iEngineType; }

private:
    End MakeEnd(const QString& rqsTitle, PropertyType eModeKey, PropertyType eValueKey,
                int iColumn);
    void ResetEnd(End& rEnd);
    void ShowEnd(End& rEnd);
    void OnToggled(End& rEnd, bool bOn);
    void StoreMode(const End& rEnd);
    void StoreValue(const End& rEnd);

    QGridLayout* m_pGrid;
    End m_low;
    End m_high;
    int m_iEngineType = 0;
};

} // namespace gui
