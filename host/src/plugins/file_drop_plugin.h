#pragma once

#include <ostrivane/host_api.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QObject;

namespace plugins {

// Files dragged from the desktop onto the engine view. Only local files are passed on;
// positions are in the window's logical coordinates.
class FileDropPlugin final : public ostrivane::host::FileDrop {
public:
    explicit FileDropPlugin(QWidget* view);
    ~FileDropPlugin() override;

    void setCallbacks(Callbacks callbacks) override;

private:
    class Filter;
    QPointer<QWidget> m_view;
    Callbacks m_callbacks;
    std::unique_ptr<Filter> m_filter;
};

} // namespace plugins
