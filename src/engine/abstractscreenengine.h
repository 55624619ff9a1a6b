#pragma once

#include "abstractthickpainter.h"

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <memory>

class QPainter;

namespace gui
{

namespace terva
{
class Font;
class Image32;
class Pixmap16;
} // namespace terva

// Where a drawing pass of the screen engine draws: an inclusive rectangle and the painter.
struct ScreenTarget
{
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = -1;
    qint32 y2 = -1;
    QPainter* pPainter = nullptr;

    int Width() const { return int(qint64(x2) - x1 + 1); }
    int Height() const { return int(qint64(y2) - y1 + 1); }
};

// The instrument's drawing interface: registries of fonts, pixmaps and images addressed by
// number, a foreground and a background colour, and the drawing operations through which the
// instrument's own drawing code runs. One engine exists per process; the registries own what
// is registered, and the first registration of a number wins.
class AbstractScreenEngine : public antialias::AbstractThickPainter
{
public:
    static constexpr quint32 InitialForeground = 0xFF000000;
    static constexpr quint32 InitialBackground = 0xFF000000;

    AbstractScreenEngine();
    ~AbstractScreenEngine() override;

    // The process-wide engine, or null; the engine given is not owned.
    static AbstractScreenEngine* Instance();
    static void SetInstance(AbstractScreenEngine* pEngine);
    // Registered pixmaps and images of the process-wide engine by number; null without an
    // engine, and null after the report "Object %u not found." for an unknown number.
    static terva::Pixmap16* FindPixmap(quint32 uiNumber);
    static terva::Image32* FindImage(quint32 uiNumber);

    // False when the number is taken: the first registration stays, the new object is
    // destroyed.
    bool RegisterFont(int iNumber, std::unique_ptr<terva::Font> pFont);
    bool RegisterPixmap(int iNumber, std::unique_ptr<terva::Pixmap16> pPixmap);
    bool RegisterImage(int iNumber, std::unique_ptr<terva::Image32> pImage);
    const terva::Font* FontAt(int iNumber) const;
    // Chooses the font for DrawText; false (and no font) when the number is not registered.
    bool SelectFont(int iNumber);
    const terva::Font* CurrentFont() const { return m_pCurrentFont; }

    virtual bool Begin(ScreenTarget* pTarget);
    virtual bool End();
    virtual void SetColor(quint32 uiArgb) { m_uiForeground = uiArgb; }
    virtual quint32 GetColor() const { return m_uiForeground; }
    virtual void SetBackground(quint32 uiArgb) { m_uiBackground = uiArgb; }
    virtual quint32 GetBackground() const { return m_uiBackground; }
    virtual int QueryValue() const { return -1; }
    virtual void UndefinedOperation(int iA, int iB) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawImage(int x, int y, const terva::Image32& rImage) = 0;
    virtual void DrawPixmap(int x, int y, const terva::Pixmap16& rPixmap) = 0;
    virtual void DrawText(int x, int y, const QByteArray& rText) = 0;
    // Each span is x, y and three run lengths: foreground, background, foreground.
    virtual void DrawSpans(const qint32* pSpans, int iCount) = 0;
    virtual void DrawEllipse(int cx, int cy, int rx, int ry) = 0;
    virtual void DrawPixels565(int x, int y, const quint16* pValues, int iCount) = 0;
    virtual void DrawLineF(float x1, float y1, float x2, float y2) = 0;

protected:
    ScreenTarget* Target() const { return m_pTarget; }

private:
    ScreenTarget* m_pTarget = nullptr;
    std::map<int, std::unique_ptr<terva::Font>> m_fonts;
    std::map<int, std::unique_ptr<terva::Pixmap16>> m_pixmaps;
    std::map<int, std::unique_ptr<terva::Image32>> m_images;
    const terva::Font* m_pCurrentFont = nullptr;
    quint32 m_uiForeground = InitialForeground;
    quint32 m_uiBackground = InitialBackground;
};

} // namespace gui
