#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QUndoStack;

namespace gui
{

class FacetraScene;

// One instrument screen of a project, without any widget: the editing scene with the
// instrument's face mask behind the elements, and the undo stack of every edit made on it.
// Views (the editor's page widget) show it; the command-line tool and the tests use it alone.
class Page
{
public:
    // A page of the given screen size; bStandardScale when the screen is the standard round
    // scale of a Tovi instrument.
    explicit Page(const QSize& rScreen, bool bStandardScale = false);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    FacetraScene* Scene() const { return m_pScene.get(); }
    QUndoStack* UndoStack() const { return m_pUndoStack.get(); }
    const QSize& ScreenSize() const { return m_screen; }
    bool HasStandardScale() const { return m_bStandardScale; }

    // Puts the instrument's face mask over the screen, its top left at rqpOffset.
    void SetMask(const QPixmap& rMask, const QPoint& rqpOffset);

    // The area a screenshot shows: the screen, or the face of the scale when there is one.
    QRect ShotArea() const;
    // The screen as the instrument shows it, zoom times larger; bFace adds the face mask or the
    // scale. The same picture the editor's screenshot makes.
    QImage Render(int iZoom, bool bFace);

private:
    QSize m_screen;
    bool m_bStandardScale;
    std::unique_ptr<QUndoStack> m_pUndoStack;
    std::unique_ptr<FacetraScene> m_pScene;
};

} // namespace gui
