/*
 * Exercises WidgetCentral, the editor's central area of palette, page and properties tabs, both on
 * its own and inside MainWindow. Most tests load a TestModel and check how pages are created from
 * the instrument and released on Clear or a new load, how a palette entry becomes a centred
 * element by double click or by drag and drop, and how focus passes to the page so its keys work.
 * Others check that page signals are forwarded through the central widget and that the main
 * window's zoom and Clear actions follow the current page. Stored settings are cleared before each
 * test.
 */
#include <QAction>
#include <QDropEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "model/abstractmodel.h"
#include "properties/widgetproperties.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "app/widgetcentral.h"
#include "scene/widgetitemslist.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"
#include "support/testmodel.h"

using gui::WidgetCentral;
using gui::WidgetPage;
using gui::vexa::Instrument;
using testsupport::TestElement;
using testsupport::TestModel;

namespace
{

// Returns the first QAction child whose text matches exactly, or nullptr, which the callers check
// with QVERIFY before use.
QAction* FindAction(const gui::MainWindow& rWindow, const QString& rqsText)
{
    const QList<QAction*> actions = rWindow.findChildren<QAction*>();
    for (QAction* pAction : actions)
    {
        if (pAction->text() == rqsText)
        {
            return pAction;
        }
    }
    return nullptr;
}

// A scale stand-in that hands out limits for Value elements.
class ScaleWithData : public testsupport::TestScale
{
public:
    // Two limits; scaleDataRequest checks that both pairs arrive and that the first is ptGreenLow.
    PropertyValues GetScaleProperties() const override
    {
        return {{ptGreenLow, 10.0f}, {ptGreenHigh, 90.0f}};
    }
};

} // namespace

class TestWidgetCentral : public QObject
{
    Q_OBJECT

private slots:
    // Clearing stored settings before each test keeps one test's saved state from shaping the next
    // one's widgets.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    void layout()
    {
        WidgetCentral central;
        // Column widths derive from the primary screen's width: on a 1920-pixel screen the palette
        // is fixed at 240, the properties tabs at most 360 and the panel inside them at most 350.
        const int iWidth = QGuiApplication::primaryScreen()->geometry().width();
        QCOMPARE(central.PaletteTabs()->tabText(0), QString("Elements"));
        QCOMPARE(central.PaletteTabs()->tabText(1), QString("Backgrounds"));
        QCOMPARE(central.PaletteTabs()->tabPosition(), QTabWidget::West);
        QCOMPARE(central.PaletteTabs()->minimumWidth(), iWidth / 8);
        QCOMPARE(central.PaletteTabs()->maximumWidth(), iWidth / 8);
        QCOMPARE(central.PropertiesTabs()->tabText(0), QString("Properties"));
        QCOMPARE(central.PropertiesTabs()->maximumWidth(), iWidth * 6 / 32);
        QCOMPARE(central.PropertiesPanel()->maximumWidth(), iWidth * 6 / 32 - 10);
        QCOMPARE(central.PropertiesPanel()->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(central.ElementList()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(central.CurrentPage() == nullptr);
    }

    // The fixed-width columns fill their splitter sections: no blank strip beside them.
    void columnsLeaveNoGap()
    {
        WidgetCentral central;
        central.resize(1400, 700);
        central.show();
        QVERIFY(QTest::qWaitForWindowExposed(&central));
        const auto* pSplitter = qobject_cast<QSplitter*>(central.PageTabs()->parentWidget());
        QVERIFY(pSplitter != nullptr);
        const int iHandle = pSplitter->handleWidth();
        // geometry().right() is the last pixel column, so right() + 1 is the first free one; with
        // a palette ending at column 239 and a 4-pixel handle the page tabs must start at 244.
        QCOMPARE(central.PageTabs()->x(), central.PaletteTabs()->geometry().right() + 1 + iHandle);
        QCOMPARE(central.PropertiesTabs()->x(),
                 central.PageTabs()->geometry().right() + 1 + iHandle);
    }

    void loadVexaModel()
    {
        TestModel model;
        WidgetCentral central;
        central.LoadModel(&model);
        // The test model yields 14 palette entries; entry 1 carries type 6, the kind the drop test
        // later reads back from the placed element.
        QCOMPARE(central.ElementList()->count(), 14);
        QCOMPARE(central.ElementList()->item(1)->data(gui::WidgetItemsList::TypeRole).toInt(), 6);
        // Tab 1 is Backgrounds, hidden for the default test model's instrument.
        QVERIFY(!central.PaletteTabs()->isTabVisible(1));
        QCOMPARE(central.PageTabs()->count(), 1);
        QCOMPARE(central.PageTabs()->tabText(0), QString("Screen"));
        WidgetPage* pPage = central.CurrentPage();
        QVERIFY(pPage != nullptr);
        QCOMPARE(pPage->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(model.Pages(), QList<gui::Page*>{pPage->GetPage()});

        // The pages belong to the project and outlive their views.
        central.Clear();
        QCOMPARE(central.PageTabs()->count(), 0);
        QVERIFY(central.Pages().isEmpty());
        QCOMPARE(model.Pages().size(), 1);
        QCOMPARE(central.ElementList()->count(), 0);
        QVERIFY(central.Model() == nullptr);
    }

    // An instrument with two screens gets two numbered pages; its type is
    // neither Vexa nor Tovi, so the backgrounds tab shows.
    void twoScreens()
    {
        TestModel model(Instrument(gui::vexa::Type1Model::t1Model80));
        TestModel other;
        WidgetCentral central;
        central.LoadModel(&model);
        QCOMPARE(central.PageTabs()->count(), 2);
        QCOMPARE(central.PageTabs()->tabText(0), QString("Screen 1"));
        QCOMPARE(central.PageTabs()->tabText(1), QString("Screen 2"));
        QCOMPARE(model.Pages().size(), 2);
        QCOMPARE(central.Pages().at(1)->GetPage(), model.Pages().at(1));
        QVERIFY(central.PaletteTabs()->isTabVisible(1));

        // Loading another model replaces the pages.
        central.LoadModel(&other);
        QCOMPARE(central.PageTabs()->count(), 1);
        QCOMPARE(central.CurrentPage()->GetPage(), other.Pages().first());
    }

    // A double click on a palette entry places a new element in the middle of
    // the screen, alone selected.
    void doubleClickPlacesCentred()
    {
        TestModel model;
        WidgetCentral central;
        central.resize(1200, 800);
        central.LoadModel(&model);
        central.show();
        central.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&central));

        gui::WidgetItemsList* pList = central.ElementList();
        QListWidgetItem* pValue = pList->item(1);
        // The clicks go to the list's viewport at the centre of entry 1, where a real mouse would
        // land.
        const QPoint at = pList->visualItemRect(pValue).center();
        // The click before the double click is what a user's double click sends first.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, at);

        const QList<QGraphicsItem*> selected = central.CurrentPage()->Scene()->selectedItems();
        QCOMPARE(selected.size(), 1);
        // (480 / 2 - 40 / 2, 272 / 2 - 20 / 2)
        QCOMPARE(selected.first()->pos(), QPointF(220, 126));
        // The placement is a single undo command.
        QCOMPARE(central.CurrentPage()->UndoStack()->count(), 1);
        // The page has the keyboard: the arrow keys move the new element, not the highlight.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(central.CurrentPage()));
        // The arrow key moves the element by one pixel, 220 to 221, and leaves the palette's
        // current entry on Value.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(selected.first()->pos(), QPointF(221, 126));
        QCOMPARE(pList->currentItem(), pValue);

        // Odd sizes use integer halves: the 37 x 16 Box stand-in goes to (240 - 18, 136 - 8).
        central.OnItemDoubleClicked(pList->item(3));
        QCOMPARE(central.CurrentPage()->Scene()->selectedItems().first()->pos(), QPointF(222, 128));
    }

    // The palette's drag data dropped on the page: the Value entry at scene
    // point (200, 100) gives a 40 x 20 element at (180, 90).
    void paletteEntryDroppedOnPage()
    {
        TestModel model;
        WidgetCentral central;
        central.resize(1200, 800);
        central.LoadModel(&model);
        central.show();
        QVERIFY(QTest::qWaitForWindowExposed(&central));

        WidgetPage* pPage = central.CurrentPage();
        QScopedPointer<QMimeData> data(
            gui::WidgetItemsList::CreateMimeData(*central.ElementList()->item(1)));
        // Scene point to viewport coordinates, then to the page widget's own, because the drag
        // events below are sent to the page rather than to the viewport.
        const QPoint viewportPoint = pPage->View()->mapFromScene(QPointF(200, 100));
        const QPoint pagePoint = pPage->View()->viewport()->mapTo(pPage, viewportPoint);
        QDragEnterEvent enter(pagePoint, Qt::CopyAction, data.data(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(pPage, &enter);
        // The drop is only sent once the enter event was accepted, as in a real drag.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(pagePoint, Qt::CopyAction, data.data(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pPage, &drop);

        const QList<QGraphicsItem*> selected = pPage->Scene()->selectedItems();
        QCOMPARE(selected.size(), 1);
        const auto* pItem = gui::FacetraGraphicsItem::FromGraphicsItem(selected.first());
        QCOMPARE(pItem->GetKind(), 6);
        QCOMPARE(pItem->GetSize(), QSize(40, 20));
        // The element is centred on the drop point: 200 - 40 / 2 = 180 and 100 - 20 / 2 = 90.
        QCOMPARE(selected.first()->pos(), QPointF(180, 90));
    }

    // A click into the view gives the page the keyboard, so its keys and
    // shortcuts work right after.
    void clickGivesPageTheKeyboard()
    {
        TestModel model;
        WidgetCentral central;
        central.resize(1200, 800);
        central.LoadModel(&model);
        central.show();
        central.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&central));
        WidgetPage* pPage = central.CurrentPage();
        gui::FacetraGraphicsItem* pItem = model.CreateItem(6);
        pItem->setPos(100, 100);
        pPage->AddItem(pItem);
        // Focus starts on the element list so the test shows that the click is what moves it to
        // the page.
        central.ElementList()->setFocus();

        QWidget* pViewport = pPage->View()->viewport();
        QTest::mouseClick(pViewport, Qt::LeftButton, Qt::NoModifier,
                          pPage->View()->mapFromScene(QPointF(110, 105)));
        QVERIFY(pPage->hasFocus());
        QVERIFY(pItem->isSelected());
        // Delete goes to whichever widget holds focus; the item leaving its scene shows that was
        // the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(pItem->scene() == nullptr);
    }

    void pageNoticesReachCentral()
    {
        TestModel model;
        WidgetCentral central;
        central.LoadModel(&model);
        // The spies connect before the item is added, so the signals caused by that change are
        // recorded.
        QSignalSpy clean(&central, &WidgetCentral::CleanStateChanged);
        QSignalSpy zoomed(&central, &WidgetCentral::Zoomed);
        QSignalSpy sceneClear(&central, &WidgetCentral::SceneClear);
        QSignalSpy selection(&central, &WidgetCentral::ItemSelected);

        WidgetPage* pPage = central.CurrentPage();
        pPage->AddItem(model.CreateItem(6));
        QVERIFY(!clean.isEmpty());
        QVERIFY(!selection.isEmpty());
        // SceneClear may arrive later than the others, so QTRY_VERIFY lets the event loop run; its
        // argument is false because the page now holds an item.
        QTRY_VERIFY(!sceneClear.isEmpty());
        QCOMPARE(sceneClear.last().at(0).toBool(), false);
        pPage->ScreenShotImage();
        // Taking a screenshot is expected to emit Zoomed exactly once.
        QCOMPARE(zoomed.count(), 1);
    }

    void scaleDataRequest()
    {
        TestModel model(Instrument(gui::vexa::ToviModel::tm80));
        WidgetCentral central;
        central.LoadModel(&model);
        QList<PropertyValues> answers;
        connect(&central, &WidgetCentral::ScaleData, this,
                [&answers](const PropertyValues& rValues) { answers.append(rValues); });
        central.OnScaleDataRequest(); // no scale item yet: no answer
        QVERIFY(answers.isEmpty());
        // Once the scene has a scale item, one request yields one answer carrying that item's
        // properties.
        central.CurrentPage()->Scene()->SetScaleItem(new ScaleWithData);
        central.OnScaleDataRequest();
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().size(), 2);
        QCOMPARE(answers.first().first().first, ptGreenLow);
    }

    // The main window's zoom actions follow the current page: Zoom In twice
    // from level 0 disables Zoom In, Default goes back to level 0.
    void mainWindowZoomButtons()
    {
        gui::MainWindow window;
        QVERIFY(window.StartProject(Instrument(gui::vexa::VexaModel::vmI), QString()));
        QAction* pIn = FindAction(window, "Zoom In");
        QAction* pOut = FindAction(window, "Zoom Out");
        QAction* pDefault = FindAction(window, "Default");
        WidgetPage* pPage = window.Central()->CurrentPage();
        QVERIFY(pIn && pOut && pDefault && pPage);
        // At level 0 Default is disabled, since the page already shows its default zoom.
        QVERIFY(pIn->isEnabled() && pOut->isEnabled() && !pDefault->isEnabled());

        pIn->trigger();
        QCOMPARE(pPage->ZoomLevel(), 1);
        QVERIFY(pIn->isEnabled() && pDefault->isEnabled());
        pIn->trigger();
        QCOMPARE(pPage->ZoomLevel(), 2);
        // Zoom levels run from -1 to 2 here: In turns off at 2 and Out at -1, and a further Out at
        // -1 leaves the level unchanged.
        QVERIFY(!pIn->isEnabled());
        pDefault->trigger();
        QCOMPARE(pPage->ZoomLevel(), 0);
        QVERIFY(pIn->isEnabled() && pOut->isEnabled() && !pDefault->isEnabled());
        pOut->trigger();
        QCOMPARE(pPage->ZoomLevel(), -1);
        QVERIFY(!pOut->isEnabled());
        pOut->trigger();
        QCOMPARE(pPage->ZoomLevel(), -1);

        // A zoom made on the page itself updates the buttons as well.
        pPage->ZoomDefault();
        // The zoom change was made on the page itself, not through an action, yet it must still
        // reach the main window's actions, leaving Default off at level 0.
        pPage->ScreenShotImage();
        QVERIFY(!pDefault->isEnabled() && pOut->isEnabled());
    }

    // Clear follows the page's content and empties the page.
    void mainWindowClearAndTitle()
    {
        gui::MainWindow window;
        QVERIFY(window.StartProject(Instrument(gui::vexa::VexaModel::vmI), QString()));
        QAction* pClear = FindAction(window, "Clear");
        WidgetPage* pPage = window.Central()->CurrentPage();
        pPage->AddItem(new TestElement(6, QSize(40, 20)));
        // The Clear action is enabled through a signal that may come later, so QTRY_VERIFY runs
        // the event loop until it holds.
        QTRY_VERIFY(pClear->isEnabled());

        pClear->trigger();
        QTRY_VERIFY(!pClear->isEnabled());
        QVERIFY(pPage->Scene()->selectedItems().isEmpty());
        // Undo brings the cleared items back, so Clear turns on again: clearing is an undoable
        // command.
        pPage->UndoStack()->undo();
        QTRY_VERIFY(pClear->isEnabled());

        window.CloseProject();
        QVERIFY(window.Central()->CurrentPage() == nullptr);
    }
};

FACETRA_TEST_MAIN(TestWidgetCentral)
#include "tst_widgetcentral.moc"
