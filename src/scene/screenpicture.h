#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace gui
{

class FacetraScene;

// The instrument screen as the instrument shows it, made from a page: its elements without the
// editing aids (grid, selection frames, handles, warning marks); on request with the scale
// and the face mask around it. The screenshot and the command-line render share it, so both
// give the same picture.
class ScreenPicture
{
public:
    // The screen, with bFace also the scale and face mask and the area they cover; a valid
    // rArea is the part of the scene to show instead.
    static QImage Render(FacetraScene& rScene, const QSize& rScreen, int iZoom, bool bFace,
                         const QRect& rArea = QRect());
};

} // namespace gui
