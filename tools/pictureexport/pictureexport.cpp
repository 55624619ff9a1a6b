// Picture export: writes enlarged PNG pictures of every element kind with its defaults and of
// the variants whose layout differs, and a page with aligned values, for looking at them.
// Usage: pictureexport DIR

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QUndoStack>

#include <memory>
#include <type_traits>

#include "app/startup.h"
#include "parameter/units.h"
#include "scene/facetrascene.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/carburetorbar.h"
#include "vexa/compactbar.h"
#include "vexa/elementvocabulary.h"
#include "vexa/enginestatus.h"
#include "vexa/frame.h"
#include "vexa/fuelbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/line.h"
#include "vexa/linevertical.h"
#include "vexa/rectangle.h"
#include "vexa/sliderhorizontal.h"
#include "vexa/slidervertical.h"
#include "vexa/text.h"
#include "vexa/throttlebox.h"
#include "vexa/throttlevalue.h"
#include "vexa/time.h"
#include "vexa/value.h"
#include "vexa/verticalbar.h"

using namespace gui::vexa;

namespace
{

// Each element built here gets a pointer to the same shared vocabulary rather than its own copy.
const ElementVocabulary* Vocabulary()
{
    return &ElementVocabulary::Shared();
}

// Writes the pictures into dir; false when one could not be written.
bool ExportPictures(const QString& dir)
{
    // Start from the default units, then set each unit group to the first entry that GroupUnits
    // lists for it, so the pictures do not depend on saved settings.
    parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
    for (int group = 0; group < parameter::UnitGroupCount; ++group)
        units[group] = parameter::GroupUnits(group).first();
    // The null typed pointer is only there to deduce T. The element keeps a pointer to the local
    // units, which outlive it. Redraw fills the pixmap before the first save.
    auto Create = [&](auto* pType)
    {
        using T = std::remove_pointer_t<decltype(pType)>;
        auto element = std::make_unique<T>(Vocabulary(), &units);
        element->Redraw();
        return element;
    };
    // bOk starts as the result of creating the directory. Each later save is written as "save(...)
    // && bOk", so the save runs first and still runs after an earlier failure, while any failure
    // keeps bOk false.
    bool bOk = QDir().mkpath(dir);
    auto save = [&](const gui::FacetraGraphicsItem& item, const QString& name)
    {
        // The pixmap is drawn over an opaque dark fill so transparent parts show up. It is then
        // enlarged six times with the default fast transformation, which keeps the pixels sharp;
        // for example, a 40×12 pixmap becomes 240×72.
        QImage image(item.pixmap().size(), QImage::Format_ARGB32);
        image.fill(QColor(32, 32, 48));
        QPainter painter(&image);
        painter.drawPixmap(0, 0, item.pixmap());
        // The painter must finish with the image before it is scaled and saved.
        painter.end();
        bOk = image.scaled(image.size() * 6).save(dir + "/" + name + ".png") && bOk;
    };
    auto text = Create(static_cast<Text*>(nullptr));
    save(*text, "text-normal");
    // The same text element is reused, so its label and size change together. Redraw runs before
    // save, as Create does for the defaults.
    text->SetProperty(ptLabel, "Oil T\u00e9mp");
    text->SetProperty(ptLabelSize, "Small");
    text->Redraw();
    save(*text, "text-small-accent");
    auto value = Create(static_cast<Value*>(nullptr));
    value->SetProperty(ptTestValue, 13.8f);
    value->SetProperty(ptLabelSize, "Huge");
    value->Redraw();
    save(*value, "value-huge-voltage");
    // This is still the element from above, so the 13.8 test value stays set while the function
    // and size change.
    value->SetProperty(ptFunction, "Oil temp.");
    value->SetProperty(ptLabelSize, "Large");
    value->Redraw();
    save(*value, "value-large-oiltemp");
    auto time = Create(static_cast<Time*>(nullptr));
    save(*time, "time-normal");
    auto throttle = Create(static_cast<ThrottleValue*>(nullptr));
    throttle->SetProperty(ptLabelSize, "Tiny");
    throttle->Redraw();
    save(*throttle, "throttle-tiny");

    // Every other kind with its defaults and the variants whose layout differs.
    save(*Create(static_cast<HorizontalBar*>(nullptr)), "hbar-default");
    // Each bar variant is a fresh element, so properties from one picture do not carry into the
    // next.
    auto greenBar = Create(static_cast<HorizontalBar*>(nullptr));
    greenBar->SetProperty(ptLowEnd, "Green");
    greenBar->SetProperty(ptHighEnd, "Green");
    greenBar->SetProperty(ptTestValue, 5.0f);
    greenBar->Redraw();
    save(*greenBar, "hbar-green");
    auto lowBar = Create(static_cast<HorizontalBar*>(nullptr));
    lowBar->SetProperty(ptLowEnd, "Yellow-Green");
    lowBar->SetProperty(ptHighEnd, "Green-Red");
    lowBar->SetProperty(ptTestValue, 5.0f);
    lowBar->Redraw();
    save(*lowBar, "hbar-yellow-red");
    save(*Create(static_cast<VerticalBar*>(nullptr)), "vbar-default");
    save(*Create(static_cast<HorizontalBarCompound*>(nullptr)), "compound-default");
    save(*Create(static_cast<CarburetorBar*>(nullptr)), "carburetor-default");
    auto carburetor = Create(static_cast<CarburetorBar*>(nullptr));
    carburetor->SetProperty(ptTestValue, 50.0f);
    carburetor->Redraw();
    save(*carburetor, "carburetor-yellow");
    save(*Create(static_cast<CompactBar*>(nullptr)), "compact-4");
    auto compact = Create(static_cast<CompactBar*>(nullptr));
    compact->SetProperty(ptCount, 3);
    compact->Redraw();
    save(*compact, "compact-3");
    auto fuel = Create(static_cast<FuelBar*>(nullptr));
    fuel->SetProperty(ptTestValue, 45.0f);
    fuel->Redraw();
    save(*fuel, "fuel-half");
    // This one is a fresh element with no test value set, unlike fuel-half above.
    save(*Create(static_cast<FuelBar*>(nullptr)), "fuel-full");
    save(*Create(static_cast<SliderVertical*>(nullptr)), "slider-vertical");
    save(*Create(static_cast<SliderHorizontal*>(nullptr)), "slider-horizontal");
    save(*Create(static_cast<Box*>(nullptr)), "box-default");
    save(*Create(static_cast<ThrottleBox*>(nullptr)), "throttlebox-default");
    save(*Create(static_cast<Arc*>(nullptr)), "arc-default");
    auto arc = Create(static_cast<Arc*>(nullptr));
    arc->SetProperty(ptLowEnd, "Green");
    arc->SetProperty(ptHighEnd, "Green-Red");
    arc->SetProperty(ptTestValue, 50.0f);
    arc->Redraw();
    save(*arc, "arc-green-red");
    save(*Create(static_cast<EngineStatus*>(nullptr)), "enginestatus-915");
    auto ulPower = Create(static_cast<EngineStatus*>(nullptr));
    ulPower->SetProperty(ptEngineType, "UL Power");
    ulPower->Redraw();
    save(*ulPower, "enginestatus-ulpower");
    // These background items are default-constructed without vocabulary or units. The helper
    // therefore redraws each one itself before saving it.
    auto background = [&](gui::FacetraGraphicsItem& item, const QString& name)
    {
        item.Redraw();
        save(item, name);
    };
    gui::Line line;
    background(line, "line");
    gui::LineVertical lineVertical;
    background(lineVertical, "line-vertical");
    gui::Rectangle rectangle;
    background(rectangle, "rectangle");
    gui::Frame frame;
    background(frame, "frame-4");
    // The frame object is reused, so frame-5 shows the same item after these three changes and a
    // second Redraw.
    frame.SetProperty(ptThickness, 5);
    frame.SetProperty(ptWidth, 30);
    frame.SetProperty(ptHeight, 20);
    background(frame, "frame-5");

    // A page with right-aligned and centred values, one element across the
    // border and one outside, as the scene paints them.
    QUndoStack stack;
    // The scene is 480×272; the page image below leaves a margin around it.
    gui::FacetraScene scene(QSize(480, 272), &stack);
    // addItem gives the scene ownership of each element created with new, so they are deleted with
    // the scene. Redraw runs before the element is added, and the position is set afterwards.
    auto place = [&](Base* element, QPointF position)
    {
        element->Redraw();
        scene.addItem(element);
        element->setPos(position);
    };
    auto* label = new Text(Vocabulary(), &units);
    label->SetProperty(ptLabel, "Oil temp.");
    place(label, {20, 20});
    auto* right = new Value(Vocabulary(), &units);
    right->SetProperty(ptFunction, "Oil temp.");
    right->SetProperty(ptAlignment, "Right");
    right->SetProperty(ptLabelSize, "Large");
    place(right, {150, 60});
    auto* centred = new Value(Vocabulary(), &units);
    centred->SetProperty(ptFunction, "Altitude");
    centred->SetProperty(ptTestValue, 1235.0f);
    centred->SetProperty(ptAlignment, "Center");
    place(centred, {250, 20});
    place(new Time(Vocabulary(), &units), {250, 100});
    auto* across = new Text(Vocabulary(), &units);
    across->SetProperty(ptLabel, "Across");
    // At x 440 the text reaches past the 480-wide scene; the next value at (500, 240) starts
    // wholly outside it.
    place(across, {440, 200});
    auto* outside = new Value(Vocabulary(), &units);
    place(outside, {500, 240});
    QImage page(600, 300, QImage::Format_ARGB32);
    page.fill(QColor(32, 32, 48));
    QPainter painter(&page);
    // An empty target rectangle means the whole 600×300 page. The source starts at (-10, -10), so
    // scene origin lands at page (10, 10) at one-to-one scale.
    scene.render(&painter, QRectF(), QRectF(-10, -10, 600, 300));
    painter.setPen(Qt::darkCyan);
    // This outline marks the scene border, 480×272 pixels from (10, 10). It makes the elements
    // that spill across or outside it visible.
    painter.drawRect(10, 10, 479, 271);
    painter.end();
    // The page is doubled to 1200×600 before saving.
    bOk = page.scaled(page.size() * 2).save(dir + "/page.png") && bOk;
    return bOk;
}

} // namespace

int main(int argc, char* argv[])
{
    // This must be set before QApplication is constructed, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::RegisterApplicationFont();
    gui::StartUp::CreateSharedMemoryFile();
    // Exit code 2 means wrong usage, and 1 means at least one picture failed. The startup calls
    // above run even when the arguments are wrong.
    if (argc != 2)
    {
        QTextStream(stderr) << "Usage: pictureexport DIR\n";
        return 2;
    }
    // The directory argument is decoded with the local 8-bit encoding so that non-ASCII paths
    // survive.
    if (!ExportPictures(QString::fromLocal8Bit(argv[1])))
    {
        QTextStream(stderr) << "pictureexport: some pictures could not be written\n";
        return 1;
    }
    return 0;
}
