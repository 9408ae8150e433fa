// The updater service of the bridge ("plugin:updater|…"), built on the Updater:
//   check {timeout?, headers?}        → null, or {rid, currentVersion, version, date, body, rawJson}
//   download {rid, onEvent?}          → the rid of the verified installer bytes
//   install {updateRid, bytesRid}     → null, once the installer replaced the program
//   download_and_install {rid, onEvent?} → null, once the verified update is installed
// `onEvent` is a channel that receives the download's Started, Progress and Finished messages.
// Pending updates and downloaded bytes are resources of the shared table, released by
// "plugin:resources|close". Calls run one after another on one background worker; the service
// cancels running and queued requests and waits for the worker when it is destroyed.
#pragma once

#include <memory>

#include "host/updater/updater.h"
#include "host/updater_service.h"

namespace orlenta::host {

// The program's updater service: the build's endpoint and key, the running executable.
std::unique_ptr<Service> make_updater_service(const UpdaterDependencies& dependencies);

// The same with a given updater (tests point it at their own server and key).
std::unique_ptr<Service> make_updater_service(updater::Updater updater, ResourceTable& resources);

}  // namespace orlenta::host
