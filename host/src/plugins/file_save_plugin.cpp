/*
 * Asks for a target path through a replaceable dialog function, then writes the bytes through a
 * temporary file that replaces the target only on commit. An empty path ends the call as cancelled
 * before anything is written, and an I/O error comes back as a failed result with a readable
 * message.
 */
#include "plugins/file_save_plugin.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace plugins {
namespace {

QString askWithQt(QWidget* parent, const QString& suggestedFile, const QString& extension)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedFile);
    if (!extension.isEmpty()) {
        // Qt appends this suffix when the typed name has none: "report" is returned as
        // "report.pdf" for the extension "pdf".
        dialog.setDefaultSuffix(extension);
        dialog.setNameFilter(QStringLiteral("*.%1").arg(extension));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

FileSavePlugin::FileSavePlugin(QWidget* parent, SaveDialog dialog)
    : m_parent(parent)
    , m_dialog(dialog ? std::move(dialog) : SaveDialog(askWithQt))
{
}

ostrivane::host::FileSave::Result FileSavePlugin::saveFile(const QString& suggestedName, const QString& extension,
                                          const QByteArray& bytes)
{
    // The extension comes without its dot: "report" and "pdf" suggest "report.pdf".
    const QString suggested = extension.isEmpty() ? suggestedName : suggestedName + u'.' + extension;
    const QString path = m_dialog(m_parent.data(), suggested, extension);
    if (path.isEmpty())
        return {Result::Status::Cancelled, {}, {}};
    return writeAtomically(path, bytes);
}

ostrivane::host::FileSave::Result FileSavePlugin::writeAtomically(const QString& path, const QByteArray& bytes)
{
    auto failed = [&path](const QString& why) {
        return Result{Result::Status::Failed, {}, QStringLiteral("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), why)};
    };
    QSaveFile file(path);
    // The temporary file is created in the target's folder, so a folder that cannot be written to
    // already fails here.
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // The reason is read first because cancelWriting() sets an error of its own, which would
        // replace it.
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(why);
    }
    // Flushes and renames over the target; until this succeeds an existing file keeps its old
    // content.
    if (!file.commit())
        return failed(file.errorString());
    return {Result::Status::Saved, QFileInfo(path).absoluteFilePath(), {}};
}

} // namespace plugins
