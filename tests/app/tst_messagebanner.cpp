/*
 * Tests `MessageBanner`, a coloured panel with a wrapping white label and a small flat close
 * button. `SetMessages` fills the text and height limits but leaves the banner hidden until
 * `ShowFor` is called. `ShowMessage` shows it with a hide timer, and ignores an empty text or a
 * timeout of zero or less. Closing by button, `Clear`, `Hide` or timeout works on the same timer
 * state, and painting draws a rounded panel in the constructor's colour.
 */
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "app/messagebanner.h"
#include "support/testenvironment.h"

using gui::MessageBanner;

class TestMessageBanner : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndEmpty()
    {
        MessageBanner banner(QColor(241, 135, 50));
        QVERIFY(banner.isHidden());
        QVERIFY(banner.Text().isEmpty());
        QVERIFY(!banner.IsTimerActive());
        auto* pLabel = banner.findChild<QLabel*>();
        QVERIFY(pLabel->wordWrap());
        QCOMPARE(pLabel->styleSheet(), QStringLiteral("QLabel { color : white; }"));
        auto* pButton = banner.findChild<QPushButton*>();
        QVERIFY(pButton->isFlat());
        QCOMPARE(pButton->size(), QSize(12, 12));
        QVERIFY(!pButton->icon().isNull());
    }

    void messageListSetsTextAndHeights_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Limits grow with the number of messages: one gives 30 to 50, three give 90 to 130.
        QTest::newRow("one") << QStringList{"Green exceeds Red."} << 30 << 50;
        QTest::newRow("three") << QStringList{"a", "b", "c"} << 90 << 130;
    }

    void messageListSetsTextAndHeights()
    {
        QFETCH(QStringList, messages);
        MessageBanner banner(Qt::red);
        banner.SetMessages(messages);
        QCOMPARE(banner.Text(), messages.join('\n'));
        QTEST(banner.minimumHeight(), "minimum");
        QTEST(banner.maximumHeight(), "maximum");
        QVERIFY(banner.isHidden());
    }

    void showMessage()
    {
        QWidget parent;
        parent.show();
        // Created with a parent, which owns it and deletes it at the end of the test.
        auto* pBanner = new MessageBanner(QColor(140, 135, 100), &parent);
        // An empty text, a zero timeout and a negative timeout are each ignored: the banner stays
        // hidden with no text.
        pBanner->ShowMessage(QString(), 5000);
        pBanner->ShowMessage("ignored", 0);
        pBanner->ShowMessage("ignored", -1);
        QVERIFY(pBanner->isHidden());
        QVERIFY(pBanner->Text().isEmpty());

        pBanner->ShowMessage("Default values loaded.", 5000);
        QVERIFY(pBanner->isVisible());
        QVERIFY(pBanner->IsTimerActive());
        QCOMPARE(pBanner->Text(), QStringLiteral("Default values loaded."));
        // A single shown message gets 30 to 40, tighter than the 50 maximum that `SetMessages`
        // gives one line.
        QCOMPARE(pBanner->minimumHeight(), 30);
        QCOMPARE(pBanner->maximumHeight(), 40);
    }

    void hidingStopsTheTimer()
    {
        QWidget parent;
        parent.show();
        auto* pBanner = new MessageBanner(Qt::darkGreen, &parent);
        pBanner->ShowMessage("first", 5000);
        // The close button hides the banner and stops its timer together.
        pBanner->findChild<QPushButton*>()->click();
        QVERIFY(pBanner->isHidden());
        QVERIFY(!pBanner->IsTimerActive());

        pBanner->SetMessages({"a", "b"});
        pBanner->ShowFor(5000);
        QVERIFY(pBanner->isVisible());
        // `Clear` empties the text and stops the timer but does not hide; that takes `Hide`.
        pBanner->Clear();
        QVERIFY(!pBanner->IsTimerActive());
        QVERIFY(pBanner->Text().isEmpty());
        pBanner->Hide();
        QVERIFY(pBanner->isHidden());
    }

    void timeoutHides()
    {
        QWidget parent;
        parent.show();
        auto* pBanner = new MessageBanner(Qt::darkGreen, &parent);
        // A 1 ms timeout expires at once; `QTRY_VERIFY` keeps the event loop running until the
        // banner hides.
        pBanner->ShowMessage("short", 1);
        QTRY_VERIFY(pBanner->isHidden());
        QVERIFY(!pBanner->IsTimerActive());
    }

    void paintsARoundedPanelInItsColour()
    {
        const QColor colour(241, 135, 50);
        MessageBanner banner(colour);
        // Polishing and activating the layout first makes sure the resize and render use the final
        // geometry.
        banner.ensurePolished();
        banner.layout()->activate();
        banner.resize(200, 60);
        const QSize size = banner.size();
        QImage image(size, QImage::Format_ARGB32);
        // The image starts transparent, so pixels the rounded shape leaves unpainted keep alpha 0.
        image.fill(Qt::transparent);
        banner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The midpoints of the top and left edges lie inside the rounding and carry the exact
        // colour.
        QCOMPARE(image.pixelColor(size.width() / 2, 2), colour);
        QCOMPARE(image.pixelColor(2, size.height() / 2), colour);
        // The corners are cut round.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1).alpha(), 0);
    }
};

FACETRA_TEST_MAIN(TestMessageBanner)
#include "tst_messagebanner.moc"
