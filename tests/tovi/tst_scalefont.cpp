// The round scales write in "Certa Sans" from the resources. The font is registered when the
// first scale painter is made, so the editor does not read it at start and still never draws
// a scale without it.

#include <QFontDatabase>

#include <memory>

#include "support/testenvironment.h"
#include "tovi/abstractscalepainter.h"
#include "tovi/scalebase.h"
#include "tovi/scalefont.h"
#include "tovi/scalepainterfactory.h"

class TestScaleFont : public QObject
{
    Q_OBJECT

private slots:
    void registeredByTheFirstPainter()
    {
        const QString qsFamily = QStringLiteral("Certa Sans");
        QVERIFY(!QFontDatabase().families().contains(qsFamily));
        const std::unique_ptr<gui::tovi::AbstractScalePainter> pPainter =
            gui::tovi::ScalePainterFactory::Create(gui::vexa::ScaleBase::mn57,
                                                   gui::tovi::AbstractScalePainter::efScene);
        QVERIFY(pPainter != nullptr);
        QVERIFY(QFontDatabase().families().contains(qsFamily));
        QVERIFY(gui::tovi::ScaleFont::EnsureRegistered());
    }
};

FACETRA_TEST_MAIN(TestScaleFont)
#include "tst_scalefont.moc"
