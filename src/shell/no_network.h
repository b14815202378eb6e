// The dialog that says there is no network, when the more-games screen is asked for offline.
#pragma once

#include "runtime/timeline/movie_clip.h"

namespace brimlo {

class Stage;

/// The authored dialog; either of its buttons closes it.
class NNetworkDialog : public MovieClip {
public:
    static constexpr std::string_view LIBRARY_NAME = "NNetworkDialogMc";

private:
    void onCreate() override;
};

/// The host of the dialog. There is at most one dialog: asking again while it is up shows no second one.
class NNetwork : public Owner {
public:
    /// The host made last, or null.
    static NNetwork* INS();
    /// Shows the dialog on `stage`, making the host on first use.
    static void show(Stage& stage);

    explicit NNetwork(Stage& stage);

    void showDialog();
    /// Does nothing while the dialog is not shown.
    void closeDialog();
    bool shown() const { return m_dialog->parent() != nullptr; }

private:
    Stage& m_stage;
    std::shared_ptr<NNetworkDialog> m_dialog;
};

} // namespace brimlo
