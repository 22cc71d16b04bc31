#pragma once

#include <ostrivane/host_api.h>

#include <QPointer>
#include <QWidget>

#include <functional>

namespace plugins {

// The platform's open-file dialog. The dialog itself is a function so that tests answer it.
class FilePickerPlugin final : public ostrivane::host::FilePicker {
public:
    // Returns the chosen paths; an empty list means the user cancelled.
    using OpenDialog = std::function<QStringList(QWidget* parent, bool multiple, const QString& filter)>;

    explicit FilePickerPlugin(QWidget* parent, OpenDialog dialog = {});

    std::optional<QStringList> pickFiles(bool multiple, const QStringList& filters) override;

private:
    QPointer<QWidget> m_parent;
    OpenDialog m_dialog;
};

} // namespace plugins
