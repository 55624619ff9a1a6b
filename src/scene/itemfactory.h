#pragma once

#include <cstdint>

namespace gui
{

class FacetraGraphicsItem;

// Makes the scene items of a project by element kind. The pages and their views create items
// through it, so they need not know which document or instrument they belong to.
class ItemFactory
{
public:
    virtual ~ItemFactory() = default;

    // A new item of the kind, drawn once; null for a kind the project does not know.
    virtual FacetraGraphicsItem* CreateItem(std::int32_t iId) const = 0;
};

} // namespace gui
