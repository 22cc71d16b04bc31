/*
 * Passes the delegate's last-window answer to Qt, which then quits on that close.
 */
#include "app_delegate.h"

#include <QGuiApplication>

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
}

void AppDelegate::apply(QGuiApplication& app) const
{
    app.setQuitOnLastWindowClosed(shouldTerminateAfterLastWindowClosed());
}
