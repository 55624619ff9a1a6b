#pragma once

// The box of the properties panel that edits one section for the current
// selection. Every value entered is written to all selected items at once, as
// one undo step.

#include <QGroupBox>
#include <QList>
#include <QStringList>

#include "scene/propertytype.h"

class QUndoStack;
class QVBoxLayout;

namespace gui
{

class FacetraGraphicsItem;

class PropertyContainer : public QGroupBox
{
    Q_OBJECT

public:
    explicit PropertyContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    // Virtual operations, in this order.
    // Takes a new selection and builds the editors; an empty list only removes them.
    virtual void SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack);
    virtual void ClearItems();
    virtual void RefreshValues();
    // Validates every selected item and reports the first one's warnings.
    virtual bool ValidateItems();

    PropertyGroup Section() const { return m_eSection; }
    const QList<FacetraGraphicsItem*>& Items() const { return m_items; }
    QUndoStack* UndoStack() const { return m_pUndoStack; }

signals:
    void ValidationWarning(const QStringList& rWarnings);
    // An edit changed what other sections show; the whole panel rereads.
    void RefreshRequested();
    // A short result for the user.
    void Notice(const QString& rqsText);

protected:
    QVBoxLayout* m_pLayout;
    QList<FacetraGraphicsItem*> m_items;
    QUndoStack* m_pUndoStack = nullptr;

private:
    const PropertyGroup m_eSection;
};

} // namespace gui
