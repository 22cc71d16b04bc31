#pragma once

#include <ostrivane/host_api.h>

#include <QPointer>
#include <QWidget>

#include <functional>

class QPrinter;

namespace plugins {

// Printing through the system print dialog. App paints each page itself, with the same
// function it uses for PDF output.
class PrintPlugin final : public ostrivane::host::Print {
public:
    // Shows the print dialog for `printer`; true when the user chose to print.
    using PrintDialog = std::function<bool(QWidget* parent, QPrinter& printer)>;

    explicit PrintPlugin(QWidget* parent, PrintDialog dialog = {});

    Result print(const QString& jobName, int pageCount, const PaintPage& paintPage) override;

private:
    QPointer<QWidget> m_parent;
    PrintDialog m_dialog;
};

} // namespace plugins
