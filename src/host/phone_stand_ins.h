// Our own stand-ins for the phone's services, so that the game's consent flow runs on this machine. On a
// desktop they say that nothing is there.
#pragma once

#include "host/stand_in_advert_sdk.h"
#include "host/stand_in_app_group.h"
#include "host/stand_in_application.h"
#include "host/stand_in_consent_form.h"
#include "host/stand_in_extensions.h"
#include "host/stand_in_identifiers.h"
#include "host/stand_in_rater.h"
#include "platform/device.h"

namespace brimlo {

/// Android keeps each app's external files in a folder named for the app, beside the other apps' folders.
inline std::string externalFilesDirectoryOf(DeviceKind kind, std::string_view appId) {
    return kind == DeviceKind::Android ? "Android/data/" + std::string(appId) + "/files" : std::string();
}

struct PhoneStandIns {
    PhoneStandIns(Files& files, DeviceKind kind, std::string_view appId)
        : application(files, kind != DeviceKind::Desktop, externalFilesDirectoryOf(kind, appId)),
          consent(files, application, kind != DeviceKind::Desktop),
          identifiers(files, kind != DeviceKind::Desktop, kind == DeviceKind::Ios),
          appGroup(files, kind != DeviceKind::Desktop),
          adverts(files, kind != DeviceKind::Desktop),
          rater(files, kind),
          extensions(application, kind) {}
    PhoneStandIns(const PhoneStandIns&) = delete;
    PhoneStandIns& operator=(const PhoneStandIns&) = delete;

    PhoneServices services() {
        return {consent, identifiers, application, appGroup, adverts, rater, extensions};
    }

    StandInApplication application;
    StandInConsentForm consent;
    StandInIdentifiers identifiers;
    StandInAppGroup appGroup;
    StandInAdvertSdk adverts;
    StandInRater rater;
    StandInExtensions extensions;
};

} // namespace brimlo
