// The main window's 100 ms tick (heads-up texts, then the next water frame) and the water's
// height event.
#include "app/tfrm_1.h"
#include "engine/cadencer.h"
#include "engine/full_screen_viewer.h"
#include "engine/scene_viewer.h"
#include "scene/heads_up.h"
#include "scene/pond_scene.h"

void Tfrm_1::tim_1Timer() {
  session_->SetSeen(vwr_1->Seen() || vwf_1->Seen());  // the solver thinks on only for somebody who looks
  RefreshHeadsUp(*Pond, FrogCount(), session_->PlayedMs(), ElapsedText);
  StepWaterTexture(*Pond->hgf_W, Pond->mtl_W, WaterFrame);
}

void Tfrm_1::hgf_WGetHeight(float x, float y, float& z, glm::vec4& /*color*/, glm::vec2& /*texPoint*/) {
  WaterHeight(WaveTable, cad_1->CurrentTime(), x, y, z);
}
