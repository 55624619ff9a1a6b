/*
 * Implements the engine's registries and its process-wide instance pointer. Register and Find
 * serve the font, pixmap and image maps alike. The static lookups go through the published engine,
 * and the destructor unpublishes an engine only while it is still the published one.
 */
#include "abstractscreenengine.h"

#include "font.h"
#include "image32.h"
#include "pixmap16.h"

#include <climits>
#include <cstdio>

namespace gui
{

namespace
{
AbstractScreenEngine* g_pEngine = nullptr;

template <typename Object>
bool Register(std::map<int, std::unique_ptr<Object>>& rMap, int iNumber,
              std::unique_ptr<Object> pObject)
{
    if (!pObject)
        return false;
    // emplace never overwrites: for a taken number, second is false and the new object is
    // destroyed.
    return rMap.emplace(iNumber, std::move(pObject)).second;
}

template <typename Object>
Object* Find(std::map<int, std::unique_ptr<Object>>& rMap, quint32 uiNumber)
{
    const auto found = rMap.find(int(uiNumber));
    // A number above INT_MAX would become a negative key when converted, so the range check
    // rejects it even if that key is registered.
    if (uiNumber <= quint32(INT_MAX) && found != rMap.end())
        return found->second.get();
    // Every miss, out-of-range numbers included, is reported on stderr before null is returned.
    std::fprintf(stderr, "Object %u not found.\n", unsigned(uiNumber));
    return nullptr;
}
} // namespace

// The registries need the complete types to destroy what they own.
AbstractScreenEngine::AbstractScreenEngine() = default;

AbstractScreenEngine::~AbstractScreenEngine()
{
    // Destroying an engine that is not the published one leaves the published pointer alone.
    if (g_pEngine == this)
        g_pEngine = nullptr;
}

AbstractScreenEngine* AbstractScreenEngine::Instance()
{
    return g_pEngine;
}

void AbstractScreenEngine::SetInstance(AbstractScreenEngine* pEngine)
{
    g_pEngine = pEngine;
}

terva::Pixmap16* AbstractScreenEngine::FindPixmap(quint32 uiNumber)
{
    return g_pEngine ? Find(g_pEngine->m_pixmaps, uiNumber) : nullptr;
}

terva::Image32* AbstractScreenEngine::FindImage(quint32 uiNumber)
{
    return g_pEngine ? Find(g_pEngine->m_images, uiNumber) : nullptr;
}

bool AbstractScreenEngine::RegisterFont(int iNumber, std::unique_ptr<terva::Font> pFont)
{
    return Register(m_fonts, iNumber, std::move(pFont));
}

bool AbstractScreenEngine::RegisterPixmap(int iNumber, std::unique_ptr<terva::Pixmap16> pPixmap)
{
    return Register(m_pixmaps, iNumber, std::move(pPixmap));
}

bool AbstractScreenEngine::RegisterImage(int iNumber, std::unique_ptr<terva::Image32> pImage)
{
    return Register(m_images, iNumber, std::move(pImage));
}

const terva::Font* AbstractScreenEngine::FontAt(int iNumber) const
{
    const auto found = m_fonts.find(iNumber);
    return found == m_fonts.end() ? nullptr : found->second.get();
}

bool AbstractScreenEngine::SelectFont(int iNumber)
{
    // A failed selection also clears any font selected before.
    m_pCurrentFont = FontAt(iNumber);
    return m_pCurrentFont != nullptr;
}

bool AbstractScreenEngine::Begin(ScreenTarget* pTarget)
{
    m_pTarget = pTarget;
    // A null target leaves the size as it was; Begin reports success either way.
    if (pTarget != nullptr)
        SetSize(pTarget->Width(), pTarget->Height());
    return true;
}

bool AbstractScreenEngine::End()
{
    // End only forgets the target; the registries, colours and selected font stay.
    m_pTarget = nullptr;
    return true;
}

} // namespace gui
