#include "scene/heads_up.h"

#include "scene/elapsed_time.h"
#include "scene/pond_scene.h"
#include "scene/string_collection.h"

QString FrogCountText(std::int32_t frogCount) { return QString::asprintf("Vumli %d", frogCount); }

QString PlayTimeText(const QString& elapsedText) {
  return QString::fromUtf8("Idő ") + StringCollection.TextAfter(":", elapsedText, 0);
}

void RefreshHeadsUp(TPondScene& pond, std::int32_t frogCount, double gameStart, double now, QString& elapsedText) {
  if (!pond.stx_GameOver->Visible) elapsedText = LongTimeText(now - gameStart);
  pond.htx_1->Text = FrogCountText(frogCount).toStdString();
  pond.htx_2->Text = PlayTimeText(elapsedText).toStdString();
}
