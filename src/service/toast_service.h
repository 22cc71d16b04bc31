#pragma once

// ToastService: shows a toast over all pages, at the bottom centre of the window.
//
//     serviceLocator().get<ToastService>().showToast("Saved");
//     serviceLocator().get<ToastService>().showToast("Failed", ToastType::error, ToastStyle::flat);
//
// The toast layer itself is not built yet: until it is, showToast writes one warning line to
// stderr naming the toast.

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

    void showToast(const QString& title, ToastType type = ToastType::success,
                   ToastStyle style = ToastStyle::fillColored, bool applyBlurEffect = false);

    AppRouter& router() const { return m_router; }

private:
    AppRouter& m_router;
};

} // namespace ostrivane
