#pragma once

#include "core/log/LogManager.h"

#include <string_view>

namespace Quillmont::PulpBlitz::Game {

// The play events a level and its stages share. `Item` is a level or a stage item: it carries
// the events of ILevelItem or ILevelStageItem, each raised with the item itself first.

/// Drops the subscribers of the play events, which owners subscribe anew on every
/// initialisation: onActive, onStart, onStop, onRestart, onComplete and onFailed.
template <class Item>
void ClearPlayEvents(Item& item)
{
    item.onActive.Clear();
    item.onStart.Clear();
    item.onStop.Clear();
    item.onRestart.Clear();
    item.onComplete.Clear();
    item.onFailed.Clear();
}

/// Tells that play switched on or off: `onActive(value)`, then `onStart` when on or `onStop`
/// when off, each logged first as "<who> -> SetActive -> <event>".
template <class Item>
void RaiseActiveEvents(Item& item, bool value, std::string_view who)
{
    Tools::LogManager::Loggger().Debug("{0} -> SetActive -> {1}", who, "onActive");
    item.onActive.Invoke(item, value);
    if (value) {
        Tools::LogManager::Loggger().Debug("{0} -> SetActive -> {1}", who, "onStart");
        item.onStart.Invoke(item);
    } else {
        Tools::LogManager::Loggger().Debug("{0} -> SetActive -> {1}", who, "onStop");
        item.onStop.Invoke(item);
    }
}

} // namespace Quillmont::PulpBlitz::Game
