// The editor as a user drives it, with the real models and elements: the palette
// creates every kind through the model's factory, a placed element makes the
// project unsaved, and closing then asks before anything is lost.

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>

#include <memory>

#include "app/mainwindow.h"
#include "model/abstractmodel.h"
#include "model/instrument.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "app/widgetcentral.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"

using gui::FacetraGraphicsItem;
using gui::MainWindow;
using gui::vexa::Instrument;

namespace
{

// Returns the first visible message box among the top-level widgets, or null. The close prompt is
// found this way because the window opens it itself during close.
QMessageBox* OpenPrompt()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pBox = qobject_cast<QMessageBox*>(pWidget); pBox && pBox->isVisible())
            return pBox;
    return nullptr;
}

// Looks up an exact label in the first palette tab. Returns null when that tab is not a list
// widget or no entry has the label.
QListWidgetItem* PaletteEntry(const MainWindow& rWindow, const QString& rqsLabel)
{
    auto* pList = qobject_cast<QListWidget*>(rWindow.Central()->PaletteTabs()->widget(0));
    if (pList == nullptr)
        return nullptr;
    const QList<QListWidgetItem*> found = pList->findItems(rqsLabel, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestEditorFlow : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    void factoryMakesEveryKindWithItsPicture_data()
    {
        QTest::addColumn<int>("id");
        // Kind ids 0 to 14 and 21. The model's factory must make each one and report the same kind
        // back.
        for (int iId : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21})
            QTest::addRow("id %d", iId) << iId;
    }

    void factoryMakesEveryKindWithItsPicture()
    {
        QFETCH(int, id);
        MainWindow window;
        QVERIFY(window.StartProject(Instrument(gui::vexa::VexaModel::vmI), QString()));
        // The unique_ptr owns the item, since it is never added to a scene.
        std::unique_ptr<FacetraGraphicsItem> pItem(window.Model()->CreateItem(id));
        QVERIFY(pItem != nullptr);
        QCOMPARE(pItem->GetKind(), id);
        QVERIFY(!pItem->boundingRect().isEmpty());

        // The picture is drawn: some pixel differs from the transparent background.
        QImage image(pItem->boundingRect().size().toSize() + QSize(2, 2),
                     QImage::Format_ARGB32_Premultiplied);
        // The image starts fully transparent, so any non-zero alpha afterwards was painted by the
        // item. The image is two pixels wider and taller than the bounding rectangle.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        pItem->paint(&painter, &option, nullptr);
        painter.end();
        bool bDrawn = false;
        // The scan stops at the first painted pixel.
        for (int y = 0; y < image.height() && !bDrawn; ++y)
            for (int x = 0; x < image.width() && !bDrawn; ++x)
                bDrawn = qAlpha(image.pixel(x, y)) != 0;
        QVERIFY(bDrawn);
    }

    void paletteDoubleClickPlacesCentredAndMarksUnsaved()
    {
        MainWindow window;
        QVERIFY(window.StartProject(Instrument(gui::vexa::VexaModel::vmI), QString()));
        const QString qsClean = window.windowTitle();
        QVERIFY(!qsClean.endsWith('*'));

        QListWidgetItem* pEntry = PaletteEntry(window, QStringLiteral("Value"));
        QVERIFY(pEntry != nullptr);
        // Calling the double-click slot directly places the element without simulating mouse
        // events.
        window.Central()->OnItemDoubleClicked(pEntry);

        gui::WidgetPage* pPage = window.Central()->CurrentPage();
        const QList<QGraphicsItem*> selected = pPage->Scene()->selectedItems();
        QCOMPARE(selected.size(), 1);
        auto* pItem = dynamic_cast<FacetraGraphicsItem*>(selected.first());
        QVERIFY(pItem != nullptr);
        // The "Value" palette entry creates kind 6.
        QCOMPARE(pItem->GetKind(), 6);
        const QSize size = pItem->GetSize();
        // The element is centred on a 480 by 272 page with integer division. For a 100 by 40
        // element that is (240 - 50, 136 - 20) = (190, 116).
        QCOMPARE(pItem->pos().toPoint(),
                 QPoint(480 / 2 - size.width() / 2, 272 / 2 - size.height() / 2));
        // The title may change through queued signals, so QTRY_COMPARE waits for the star.
        QTRY_COMPARE(window.windowTitle(), qsClean + "*");

        // Undoing back to the state the project started from leaves nothing unsaved.
        pPage->UndoStack()->undo();
        // Undo returns to the state the project started from, so the star goes without a save.
        QCOMPARE(window.windowTitle(), qsClean);
        pPage->UndoStack()->redo();
        QVERIFY(window.windowTitle().endsWith('*'));
        // SetClean marks the current state as saved, and the title follows once the change reaches
        // the window.
        window.Model()->SetClean();
        QTRY_COMPARE(window.windowTitle(), qsClean);
    }

    void closingUnsavedWorkAsksFirst()
    {
        MainWindow window;
        window.show();
        QVERIFY(window.StartProject(Instrument(gui::vexa::VexaModel::vmI), QString()));
        window.Central()->OnItemDoubleClicked(PaletteEntry(window, QStringLiteral("Label")));
        QVERIFY(window.Model()->IsModified());

        // Cancel keeps the window and the project.
        QVERIFY(!window.close());
        QMessageBox* pBox = OpenPrompt();
        QVERIFY(pBox != nullptr);
        QCOMPARE(pBox->text(), QStringLiteral("You have unsaved changes."));
        // Cancel is the default button, so accepting the prompt without choosing keeps the work.
        QVERIFY(pBox->defaultButton() == pBox->button(QMessageBox::Cancel));
        pBox->button(QMessageBox::Cancel)->click();
        QTRY_VERIFY(OpenPrompt() == nullptr);
        QVERIFY(window.isVisible());
        QVERIFY(window.Model() != nullptr);

        // Discard closes the project and then the window.
        QVERIFY(!window.close());
        pBox = OpenPrompt();
        QVERIFY(pBox != nullptr);
        // Discard closes the project first, leaving Model null, and then the window hides.
        pBox->button(QMessageBox::Discard)->click();
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(window.Model() == nullptr);
    }
};

FACETRA_TEST_MAIN(TestEditorFlow)
#include "tst_editorflow.moc"
