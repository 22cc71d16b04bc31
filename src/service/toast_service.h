#pragma once

// ToastService: shows a toast over all pages, at the bottom centre of the window, in the
// toast layer that the application root mounts over the router's view. Each toast closes by
// itself after 5 seconds (its bar shows the time left) or by its close button; successive
// toasts stack.
//
//     serviceLocator().get<ToastService>().showToast("Saved");
//     serviceLocator().get<ToastService>().showToast("Failed", ToastType::error, ToastStyle::flat);
//
// showToast is virtual so that tests can register a recording fake under this type.

#include <QString>

namespace ostrivane {

class AppRouter;

enum class ToastType { success, info, warning, error };
enum class ToastStyle { fillColored, flatColored, flat, minimal, simple };

QString toastTypeName(ToastType type);
QString toastStyleName(ToastStyle style);

class ToastService {
public:
    explicit ToastService(AppRouter& router) : m_router(router) {}
    virtual ~ToastService() = default;

    // Without a window for the router's view, writes one warning line instead.
    virtual void showToast(const QString& title, ToastType type = ToastType::success,
                           ToastStyle style = ToastStyle::fillColored, bool applyBlurEffect = false);

    AppRouter& router() const { return m_router; }

private:
    AppRouter& m_router;
};

} // namespace ostrivane
