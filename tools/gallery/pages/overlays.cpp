// Dialogs, pickers, sheets, snack bars, banners and toasts, each over a small page of its own.
#include "gallery_pages.h"

#include <material/components/banner.h>
#include <material/components/bottom_sheet.h>
#include <material/components/date_picker.h>
#include <material/components/dialog.h>
#include <material/components/overlay_host.h>
#include <material/components/page_messenger.h>
#include <material/components/snack_bar.h>
#include <material/components/time_picker.h>
#include <material/components/toast.h>
#include <material/material_style.h>
#include <material/theme_host.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A stand-in page: a heading, a few lines and a button, so the barrier and shadows show.
QWidget* scene(QWidget* parent, const QString& caption, QSize size)
{
    // The new page is a child of the parent given, so the parent deletes it; callers place it in a
    // column later.
    auto* page = new QWidget(parent);
    page->setFixedSize(size);
    // A plain child widget paints no background of its own. With this set, the page is filled with
    // its palette's window colour and stands out as an area under the overlay.
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* heading = new QLabel(caption, page);
    // font() gives read access only, so the font is copied, changed and set back. Setting a pixel
    // size replaces any point size the font had.
    QFont f = heading->font();
    f.setBold(true);
    f.setPixelSize(18);
    heading->setFont(f);
    layout->addWidget(heading);
    for (int i = 1; i <= 4; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Line %1 of the page's content, behind the overlay.").arg(i), page));
    auto* b = new QPushButton(QStringLiteral("A page button"), page);
    b->setProperty(material::MaterialStyle::kindProperty, QByteArray("filled"));
    layout->addWidget(b, 0, Qt::AlignLeft);
    // The stretch takes up the spare height, which keeps the heading, lines and button together at
    // the top whatever the page's size.
    layout->addStretch(1);
    // Both mounts are done here for each scene, so the code below can open a dialog or call
    // PageMessenger::on() on a scene without preparing it first.
    material::OverlayHost::mount(page);
    material::PageMessenger::mount(page);
    return page;
}

// Builds the content shared by the modal and the persistent sheet, so the two differ only in
// title. The widget is returned without a parent; the callers pass it straight on and keep no
// pointer to it.
QWidget* sheetContent(const QString& title)
{
    auto* content = new QWidget;
    // At 150 of a small page's 360 pixels, the content leaves the larger part of the page in view
    // above it.
    content->setFixedHeight(150);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->addWidget(new material::BottomSheetHandle(content));
    auto* t = new QLabel(title, content);
    t->setAlignment(Qt::AlignCenter);
    // The fonts are copied from the theme that is current at build time. A later theme change does
    // not alter these copies, so the content has to be built again to follow it.
    QFont f = material::ThemeHost::current()->textTheme.titleMedium.font;
    t->setFont(f);
    layout->addWidget(t);
    auto* body = new QLabel(QStringLiteral("Uses Material of type canvas as default background.\n"
                                           "ColorScheme background in M2, but surface in M3."),
                            content);
    body->setAlignment(Qt::AlignCenter);
    body->setFont(material::ThemeHost::current()->textTheme.bodySmall.font);
    layout->addWidget(body);
    return content;
}

// Each demonstration takes the same steps: make a scene, attach the overlay to that scene, then
// put the scene in one of three columns. The overlays are opened while the page is being built,
// before the caller shows it. The root is returned without a parent, so the caller takes charge of
// it.
QWidget* buildOverlaysPage()
{
    auto* root = new QWidget;
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    QVBoxLayout* cols[3];
    // The loop variable is a reference to the array's pointer. With a plain copy, the new layouts
    // would never reach cols and the pointers used below would stay uninitialised.
    for (auto*& c : cols) {
        c = new QVBoxLayout;
        c->setSpacing(12);
        row->addLayout(c);
    }
    const bool m3 = material::ThemeHost::current()->useMaterial3;
    // Two tall scenes and a small one give columns 1 and 2 an equal height: 640 + 360 + 640 plus
    // two gaps of 12 is 1664. Column 0 holds four small ones, 4 * 360 plus three gaps, so 1476.
    const QSize tall(460, 640);
    const QSize small(460, 360);

    QWidget* a = scene(root, QStringLiteral("Alert dialog"), small);
    auto* alert = new material::AlertDialog(QStringLiteral("Allow location services"),
                                            QStringLiteral("Let us help determine location. This means sending "
                                                           "anonymous location data to us"));
    // Only the wording depends on the Material version here: the button labels are written in
    // capitals when Material 3 is off.
    alert->addAction(m3 ? QStringLiteral("Cancel") : QStringLiteral("CANCEL"), false);
    alert->addAction(m3 ? QStringLiteral("Allow") : QStringLiteral("ALLOW"), true);
    // The scene is passed, not root. Each overlay belongs to its own small page this way, and
    // several can stand open side by side.
    material::Dialog::open(a, alert);
    cols[0]->addWidget(a);

    QWidget* d = scene(root, QStringLiteral("Date picker"), tall);
    // Fixed dates keep the picker from depending on the day the gallery runs. 25 July 2021 lies
    // between the other two dates.
    material::Dialog::open(d, new material::DatePickerDialog(QDate(2021, 7, 25), QDate(2021, 1, 1), QDate(2022, 1, 1)));
    cols[1]->addWidget(d);

    QWidget* t = scene(root, QStringLiteral("Time picker"), tall);
    // A constant time, not the clock, so the picker starts out the same on each run.
    material::Dialog::open(t, new material::TimePickerDialog(QTime(10, 30)));
    cols[2]->addWidget(t);

    QWidget* m = scene(root, QStringLiteral("Modal bottom sheet"), small);
    material::BottomSheet::showModal(m, sheetContent(QStringLiteral("Modal BottomSheet")));
    cols[0]->addWidget(m);

    QWidget* p = scene(root, QStringLiteral("Persistent bottom sheet"), small);
    material::BottomSheet::showPersistent(p, sheetContent(QStringLiteral("BottomSheet")));
    cols[0]->addWidget(p);

    QWidget* sf = scene(root, QStringLiteral("Floating snack bar"), small);
    auto* floating = new material::SnackBar(QStringLiteral("A floating SnackBar (1)"));
    floating->setBehavior(material::SnackBarBehavior::floating);
    floating->setAction(QStringLiteral("Undo"));
    floating->setShowCloseIcon(true);
    // The messenger found here is the one scene() mounted, so the scene must exist first. The
    // snack bar is fully set up before it is handed over.
    material::PageMessenger::on(sf)->showSnackBar(floating);
    cols[1]->addWidget(sf);

    QWidget* sx = scene(root, QStringLiteral("Fixed snack bar and a banner"), small);
    // There is no setBehavior() call, so this bar keeps its default behaviour, in contrast to the
    // floating one above.
    auto* fixed = new material::SnackBar(QStringLiteral("A fixed SnackBar (1)"));
    fixed->setAction(QStringLiteral("Undo"));
    fixed->setShowCloseIcon(true);
    material::PageMessenger::on(sx)->showSnackBar(fixed);
    auto* banner = new material::MaterialBanner(QStringLiteral("A MaterialBanner with two actions (2)"));
    banner->setLeadingIcon(QStringLiteral("add_alert"));
    banner->addAction(QStringLiteral("OK"));
    banner->addAction(QStringLiteral("Dismiss"));
    // The banner goes to the same messenger as the snack bar, which puts both on one page.
    material::PageMessenger::on(sx)->showBanner(banner);
    cols[2]->addWidget(sx);

    QWidget* ib = scene(root, QStringLiteral("Inline banner"), small);
    auto* inlineBanner = new material::MaterialBanner(QStringLiteral("I am a MaterialBanner at elevation 3"), ib);
    // The override copies the banner part of the theme it is given and changes the elevation
    // alone. The other values still come from that theme.
    inlineBanner->setStyleOverride([](const material::Theme& theme) {
        material::BannerTheme lifted = theme.banner;
        lifted.elevation = 3;
        return lifted;
    });
    inlineBanner->setLeadingIcon(QStringLiteral("agriculture_outlined"));
    inlineBanner->addAction(QStringLiteral("Open"));
    inlineBanner->addAction(QStringLiteral("Dismiss"));
    // layout() returns a plain QLayout, which has no insertWidget(). The cast is unchecked and
    // relies on scene() using a QVBoxLayout. Index 1 is the place after the heading, so the banner
    // takes up room in the page and pushes the lines down.
    static_cast<QVBoxLayout*>(ib->layout())->insertWidget(1, inlineBanner);
    cols[0]->addWidget(ib);

    QWidget* ts = scene(root, QStringLiteral("Toasts: the five styles"), tall);
    // scene() mounts no toast layer, so the two toast pages mount their own. The five toasts share
    // this layer and each has a different look; with four kinds to go round, info appears twice.
    auto* layer = material::ToastLayer::mount(ts);
    layer->showToast(QStringLiteral("Component updates available."), material::ToastKind::success,
                     material::ToastLook::fillColored);
    layer->showToast(QStringLiteral("Component updates available."), material::ToastKind::info,
                     material::ToastLook::flatColored);
    layer->showToast(QStringLiteral("Component updates available."), material::ToastKind::warning,
                     material::ToastLook::flat);
    layer->showToast(QStringLiteral("Component updates available."), material::ToastKind::error,
                     material::ToastLook::minimal);
    layer->showToast(QStringLiteral("Component updates available."), material::ToastKind::info,
                     material::ToastLook::simple);
    cols[1]->addWidget(ts);

    QWidget* tb = scene(root, QStringLiteral("Toasts: blurred"), tall);
    auto* layer2 = material::ToastLayer::mount(tb);
    // Here the look stays flat and the kind varies, with the last argument switching the blur on.
    for (auto kind : {material::ToastKind::success, material::ToastKind::info, material::ToastKind::warning,
                      material::ToastKind::error})
        layer2->showToast(QStringLiteral("Component updates available."), kind, material::ToastLook::flat, true);
    cols[2]->addWidget(tb);
    // The stretches must come after the last scene of each column. They keep the scenes packed at
    // the top, where the shorter column 0 would otherwise spread its spare height between them.
    for (auto* c : cols)
        c->addStretch(1);
    return root;
}

} // namespace

// The builder has internal linkage and is mentioned only here, so this line is what ties it to the
// page name.
GALLERY_PAGE("overlays", buildOverlaysPage);
