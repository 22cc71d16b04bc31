#pragma once

#include <ostrivane/host_api.h>

#include <QPointer>
#include <QWidget>

#include <functional>

namespace plugins {

// Saves bytes to a file the user picks. The write goes through QSaveFile, so the target is
// either the complete new file or left as it was.
class FileSavePlugin final : public ostrivane::host::FileSave {
public:
    // Returns the chosen path, or an empty string when the user cancelled.
    using SaveDialog = std::function<QString(QWidget* parent, const QString& suggestedFile, const QString& extension)>;

    explicit FileSavePlugin(QWidget* parent, SaveDialog dialog = {});

    Result saveFile(const QString& suggestedName, const QString& extension, const QByteArray& bytes) override;

    // The write alone, without a dialog.
    static Result writeAtomically(const QString& path, const QByteArray& bytes);

private:
    QPointer<QWidget> m_parent;
    SaveDialog m_dialog;
};

} // namespace plugins
