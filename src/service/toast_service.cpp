#include "service/toast_service.h"

#include <QDebug>

namespace ostrivane {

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

void ToastService::showToast(const QString& title, ToastType type, ToastStyle style, bool applyBlurEffect)
{
    qWarning().noquote() << QStringLiteral("ToastService: no toast layer yet; toast \"%1\" (%2, %3%4) not shown")
                                .arg(title, toastTypeName(type), toastStyleName(style),
                                     applyBlurEffect ? QStringLiteral(", blurred") : QString());
}

} // namespace ostrivane
