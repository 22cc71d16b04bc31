/*
 * Asks for files through a replaceable dialog function and turns its answer into an optional list,
 * where no value means cancelled.
 */
#include "plugins/file_picker_plugin.h"

#include <QFileDialog>

namespace plugins {
namespace {

QStringList openWithQt(QWidget* parent, bool multiple, const QString& filter)
{
    if (multiple)
        return QFileDialog::getOpenFileNames(parent, QString(), QString(), filter);
    const QString one = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    return one.isEmpty() ? QStringList() : QStringList{one};
}

} // namespace

FilePickerPlugin::FilePickerPlugin(QWidget* parent, OpenDialog dialog)
    : m_parent(parent)
    , m_dialog(dialog ? std::move(dialog) : OpenDialog(openWithQt))
{
}

std::optional<QStringList> FilePickerPlugin::pickFiles(bool multiple, const QStringList& filters)
{
    // Qt separates filter entries with two semicolons: "*.png" and "*.jpg" become "*.png;;*.jpg",
    // two choices in the dialog.
    QStringList paths = m_dialog(m_parent.data(), multiple, filters.join(QStringLiteral(";;")));
    if (paths.isEmpty())
        return std::nullopt;
    // An injected dialog may ignore `multiple`; the caller still gets one path at most.
    if (!multiple && paths.size() > 1)
        paths = paths.mid(0, 1);
    return paths;
}

} // namespace plugins
