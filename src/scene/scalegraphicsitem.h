#pragma once

// Base of the round scale elements of the Tovi instruments: one per page,
// painted under the instrument mask's level, never moved, grouped or deleted,
// and always counted as inside the page.

#include "scene/facetragraphicsitem.h"

class QUndoStack;

namespace gui
{

class ScaleGraphicsItem : public FacetraGraphicsItem
{
    Q_OBJECT

public:
    explicit ScaleGraphicsItem(const parameter::GlobalUnits* pUnits = nullptr);

    int GetKind() const override;
    bool IsInsidePage() const override;
    int GetItemType() const override;
    // The base flags, then z value 3, not movable, shaped by its mask,
    // neither groupable nor deletable.
    void InitFlags() override;
    int type() const override;

    // Added after the base operations.
    // Pushes the edit commands that restore the defaults of the current scale type.
    virtual void ResetToDefaults(QUndoStack* pUndoStack) = 0;
    // The scale's limits as element properties, for pasting into an element.
    virtual PropertyValues GetScaleProperties() const = 0;
};

} // namespace gui
