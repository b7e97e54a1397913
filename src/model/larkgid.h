#pragma once

#include <QtGlobal>
#include <QMetaType>

// The id of an item or a folder. Items and folders draw from one counter, so a
// gid names at most one record of a document; 0 means "none".
using LarkGid = quint64;

// Registers "LarkGid" and "QList<LarkGid>" under those names so queued
// connections and QVariant round trips can carry them. Safe to call repeatedly;
// LarkModel's constructor calls it.
void registerLarkGidMetaTypes();
