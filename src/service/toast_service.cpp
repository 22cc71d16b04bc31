/*
 * Shows a toast by finding the widget that holds the router's view and passing the request to the
 * toast layer mounted there. The service's own enumerations are translated to the component's on
 * the way, so callers need not include the component's header. The widget is looked up again at
 * each call, so nothing about the window is kept between toasts.
 */
#include "service/toast_service.h"

#include "router/app_router.h"

#include <material/components/toast.h>

#include <QDebug>
#include <QWidget>

namespace ostrivane {

// The switch has no default, so compilers that check enumeration switches can point out a member
// without a name. A value outside the enumeration gives a null string.
QString toastTypeName(ToastType type)
{
    switch (type) {
    case ToastType::success: return QStringLiteral("success");
    case ToastType::info: return QStringLiteral("info");
    case ToastType::warning: return QStringLiteral("warning");
    case ToastType::error: return QStringLiteral("error");
    }
    return QString();
}

QString toastStyleName(ToastStyle style)
{
    switch (style) {
    case ToastStyle::fillColored: return QStringLiteral("fillColored");
    case ToastStyle::flatColored: return QStringLiteral("flatColored");
    case ToastStyle::flat: return QStringLiteral("flat");
    case ToastStyle::minimal: return QStringLiteral("minimal");
    case ToastStyle::simple: return QStringLiteral("simple");
    }
    return QString();
}

namespace {

// A value outside the enumeration is shown as info instead of failing.
material::ToastKind kindOf(ToastType type)
{
    switch (type) {
    case ToastType::success: return material::ToastKind::success;
    case ToastType::info: return material::ToastKind::info;
    case ToastType::warning: return material::ToastKind::warning;
    case ToastType::error: return material::ToastKind::error;
    }
    return material::ToastKind::info;
}

// The fallback, fillColored, is also the default style of showToast.
material::ToastLook lookOf(ToastStyle style)
{
    switch (style) {
    case ToastStyle::fillColored: return material::ToastLook::fillColored;
    case ToastStyle::flatColored: return material::ToastLook::flatColored;
    case ToastStyle::flat: return material::ToastLook::flat;
    case ToastStyle::minimal: return material::ToastLook::minimal;
    case ToastStyle::simple: return material::ToastLook::simple;
    }
    return material::ToastLook::fillColored;
}

} // namespace

void ToastService::showToast(const QString& title, ToastType type, ToastStyle style, bool applyBlurEffect)
{
    // The layer lies over the router's view, in the widget that holds it (the application root).
    QWidget* view = m_router.view();
    // A missing view and a view without a parent end in the same place: holder is null, one
    // warning with the title is written, and the toast is dropped, not queued.
    QWidget* holder = view ? view->parentWidget() : nullptr;
    if (!holder) {
        qWarning().noquote() << QStringLiteral("ToastService: the router's view is in no window; toast \"%1\" not shown")
                                    .arg(title);
        return;
    }
    // The layer belongs on the parent, not on the view, as a child of the view would be covered by
    // its siblings.
    material::ToastLayer::mount(holder)->showToast(title, kindOf(type), lookOf(style), applyBlurEffect);
}

} // namespace ostrivane
