#include "app/app_main.h"

#include "core/host_access.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtGlobal>

namespace ostrivane {

int appMain(host::HostContext& context)
{
    setHostContext(&context);
    qInfo().noquote() << "Ostrivane: application starting";
    auto* layout = new QVBoxLayout(context.engineView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Ostrivane"), context.engineView));
    return 0;
}

} // namespace ostrivane
