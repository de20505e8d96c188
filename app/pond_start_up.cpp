#include "app/pond_start_up.h"

#include "archive/zarn_stream_col.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"

void PreparePondScene(TZarnStreams& archive, TPondScene& pond, TWaveTable& waveTable) {
  TMemoryStream stream;  // one stream for all eight entries, released on every path
  LoadPondMeshes(pond, [&](const std::string& entry, std::vector<std::uint8_t>& bytes) {
    archive.GetStream(entry, stream);
    bytes.assign(stream.span().begin(), stream.span().end());
    stream.Clear();
  });
  FillStarField(*pond.sky_Sky);
  PrepareSelector(pond);
  FillWaveTable(waveTable);
  PrepareWaterMaterials(pond.mtl_W);
}
