// The main window's answer to a scene step that failed: a jump in flight ends at once.
#include "app/tfrm_1.h"

void Tfrm_1::EndFlightAfterFailedStep() {
  session_->SceneStepFailed();
  Present();
}
