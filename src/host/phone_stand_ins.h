// Our own stand-ins for the phone's services, so that the game's consent flow runs on this machine. On a
// desktop they say that nothing is there.
#pragma once

#include "host/stand_in_advert_sdk.h"
#include "host/stand_in_app_group.h"
#include "host/stand_in_application.h"
#include "host/stand_in_consent_form.h"
#include "host/stand_in_identifiers.h"
#include "host/stand_in_rater.h"
#include "platform/device.h"

namespace brimlo {

struct PhoneStandIns {
    PhoneStandIns(Files& files, DeviceKind kind)
        : application(files, kind != DeviceKind::Desktop),
          consent(files, application, kind != DeviceKind::Desktop),
          identifiers(files, kind != DeviceKind::Desktop, kind == DeviceKind::Ios),
          appGroup(files, kind != DeviceKind::Desktop),
          adverts(files, kind != DeviceKind::Desktop),
          rater(files, kind) {}
    PhoneStandIns(const PhoneStandIns&) = delete;
    PhoneStandIns& operator=(const PhoneStandIns&) = delete;

    PhoneServices services() { return {consent, identifiers, application, appGroup, adverts, rater}; }

    StandInApplication application;
    StandInConsentForm consent;
    StandInIdentifiers identifiers;
    StandInAppGroup appGroup;
    StandInAdvertSdk adverts;
    StandInRater rater;
};

} // namespace brimlo
