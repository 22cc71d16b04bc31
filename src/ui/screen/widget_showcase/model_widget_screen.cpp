/*
 * Shows sheet previews and opens real sheets that hold the same previews. Each button's click
 * calls one of the two public display methods, which build fresh content through inertContent()
 * and return the opened sheet. The persistent one first looks for an enclosing ResponsiveScaffold;
 * the modal one goes straight to BottomSheet::showModal().
 */
#include "ui/screen/widget_showcase/model_widget_screen.h"

#include "ui/screen/widget_showcase/widget/bottom_sheet_showcase.h"
#include "ui/screen/widget_showcase/widget/message_showcase.h"
#include "ui/screen/widget_showcase/widget/overlay_showcase_support.h"
#include "ui/widget/responsive/responsive_scaffold.h"

#include <material/components/bottom_sheet.h>

namespace ostrivane {

namespace {

// The sheets' content can be looked at but not used with the pointer.
QWidget* inertContent(bool modal)
{
    // The cast gives both branches of the conditional a common type, QWidget*.
    QWidget* content = modal ? static_cast<QWidget*>(new BottomSheetModalShowcase) : new BottomSheetShowcase;
    // The attribute covers the child widgets too, but it does not stop keyboard input.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    return content;
}

ResponsiveScaffold* shellOf(QWidget* w)
{
    // Starts at w itself and climbs parent by parent; null means no scaffold encloses it. The
    // search runs at each call, so the page may be placed in a shell after construction.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* shell = qobject_cast<ResponsiveScaffold*>(p))
            return shell;
    return nullptr;
}

} // namespace

ModelWidgetScreen::ModelWidgetScreen(QWidget* parent) : SingleCardPage(QStringLiteral("ModelWidget"), parent)
{
    setObjectName(QStringLiteral("ModelWidgetScreen"));
    add(new BottomSheetShowcase);
    auto* show = showcase::boldTextButton(QStringLiteral("Show Bottom Sheet"));
    show->setObjectName(QStringLiteral("showBottomSheet"));
    connect(show, &QAbstractButton::clicked, this, [this] { displayBottomSheet(); });
    add(show, Qt::AlignHCenter);
    addGap(kGap);
    add(new BottomSheetModalShowcase);
    auto* showModal = showcase::boldTextButton(QStringLiteral("Show Bottom Sheet Model"));
    showModal->setObjectName(QStringLiteral("showBottomSheetModel"));
    connect(showModal, &QAbstractButton::clicked, this, [this] { displayModelBottomSheet(); });
    add(showModal, Qt::AlignHCenter);
    addGap(kGap);
    add(new MaterialBannerSnackBarShowcase);
    finish();
}

material::BottomSheet* ModelWidgetScreen::displayBottomSheet()
{
    // The sheet belongs to the shell: it stays when the user moves to another page.
    if (ResponsiveScaffold* shell = shellOf(this))
        return shell->showPersistentSheet(inertContent(false));
    return material::BottomSheet::showPersistent(this, inertContent(false));
}

material::BottomSheet* ModelWidgetScreen::displayModelBottomSheet()
{
    return material::BottomSheet::showModal(this, inertContent(true));
}

} // namespace ostrivane
