/*
 * Assembles a pond scene from textures in the Qt resources and meshes in an archive file.
 * BuildPondPreview fills two material libraries first, because the objects added afterwards refer
 * to materials by library pointer and name. Then come the sky, water, hills, grid, grass, board, a
 * screen sprite and the camera. The caller's structure holds the scene and libraries and receives
 * pointers to the camera and the frogs' frame. A texture that cannot be opened ends the build with
 * an exception.
 */
#include "tools/assetgen/preview/pond_preview_scene.h"

#include <QFile>
#include <cmath>
#include <stdexcept>

#include "archive/zarn_stream_col.h"
#include "assets/vumli_assets.h"
#include "engine/height_field.h"
#include "engine/image_readers.h"
#include "engine/mesh_list_file.h"
#include "engine/scene_objects.h"
#include "engine/sky_dome.h"
#include "engine/text_objects.h"

namespace assetpreview {

using namespace engine;

namespace {

// ReadImage gets only a view of bytes, which therefore has to live until that call returns.
std::shared_ptr<const TGLImage> ResourceImage(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("missing resource " + path.toStdString());
  const QByteArray bytes = f.readAll();
  return std::make_shared<TGLImage>(
      ReadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size())));
}

void AddTextured(TGLMaterialLibrary& lib, const std::string& name, const QString& file, TBlendingMode blending) {
  TGLLibMaterial& m = lib.Add(name);
  m.Material.BlendingMode = blending;
  m.Material.Texture.Image = ResourceImage(file);
  m.Material.Texture.Disabled = false;
}

TMeshObjectList LoadMesh(const TZarnStreams& archive, const std::string& name) {
  TMemoryStream stream;
  archive.GetStream(name, stream);
  return ReadMeshList(stream.span());
}

// entry is both the scene object's name and the archive stream to load. The form keeps a pointer
// to lib, so the library must stay where it is while the form is in use.
TGLFreeForm& AddFreeForm(TGLBaseSceneObject& parent, TGLMaterialLibrary& lib, const TZarnStreams& archive,
                         const std::string& entry, const std::string& material) {
  TGLFreeForm& f = parent.AddNewChild<TGLFreeForm>(entry);
  f.MeshObjects = LoadMesh(archive, entry);
  f.StructureChanged();
  f.MaterialLibrary = &lib;
  f.SetLibMaterialName(material);
  return f;
}

void AddBand(TGLSkyDome& dome, float start, float stop, glm::vec4 from, glm::vec4 to, int slices, int stacks) {
  TSkyDomeBand band;
  band.StartAngle = start;
  band.StopAngle = stop;
  band.StartColor = from;
  band.StopColor = to;
  band.Slices = slices;
  band.Stacks = stacks;
  dome.Bands.push_back(band);
}

// Two domes meet at the horizon, one opening downwards and one upwards, both starting with the
// same orange at angle 0. Within a dome each further band starts in the colour the band before it
// ended in, so the colours run on without a step.
void AddSky(TPondPreview& p) {
  auto& root = p.Scene.Objects();
  constexpr float h = 0.501961f;
  TGLSkyDome& water = root.AddNewChild<TGLSkyDome>("sky_Water");
  water.SetDirection({0, -1, 0});
  water.SetUp({0.978148f, 0, 0.207912f});
  water.SetScale({1, 0.3f, 1});
  AddBand(water, 0, 6, {1, h, 0, 1}, {0, 0, 0, 1}, 4, 3);
  AddBand(water, 6, 25, {0, 0, 0, 1}, {h, h, 1, 1}, 4, 1);
  AddBand(water, 25, 90, {h, h, 1, 1}, {1, 1, h, 1}, 4, 1);
  TGLSkyDome& sky = root.AddNewChild<TGLSkyDome>("sky_Sky");
  sky.SetDirection({0, 1, 0});
  sky.SetUp({1, 0, 0});
  AddBand(sky, 0, 6, {1, h, 0, 1}, {0, 0, h, 1}, 12, 1);
  AddBand(sky, 6, 12, {0, 0, h, 1}, {0, 0, 0, 1}, 12, 4);
  AddBand(sky, 12, 90, {0, 0, 0, 1}, {0, 0, h, 1}, 12, 1);
  sky.AddRandomStars(700, {1, 1, 1});
  sky.AddRandomStars(100, {1, 0.784f, 0.784f});
  sky.AddRandomStars(100, {0.784f, 0.784f, 1});
  sky.AddRandomStars(100, {1, 1, 0.784f});
  // Spreads the magnitudes over 0 to 34 without a random source: 7919 % 35 is 9, so stars 0 to 4
  // get 0, 9, 18, 27 and 1. It has to follow the AddRandomStars calls, since it walks the finished
  // list.
  for (std::size_t i = 0; i < sky.Stars.size(); ++i) sky.Stars[i].Magnitude = static_cast<float>((i * 7919) % 35);
  TGLSprite& sun = sky.AddNewChild<TGLSprite>("spr_Sun");
  sun.SetPosition({-90, 20, 8});
  sun.Width = sun.Height = 40;
  sun.NoZWrite = true;
  sun.MaterialLibrary = &p.Library;
  sun.SetLibMaterialName("Sun");
  TGLSprite& gal = sky.AddNewChild<TGLSprite>("spr_Gal");
  gal.SetPosition({-45, -11, 2});
  gal.SetScale({1, 5, 1.5f});
  gal.Width = 3;
  gal.Height = 2;
  gal.MaterialLibrary = &p.Library;
  gal.SetLibMaterialName("Gal");
}

void AddWater(TPondPreview& p, TGLBaseSceneObject& pond) {
  TGLHeightField& w = pond.AddNewChild<TGLHeightField>("hgf_W");
  w.SetPosition({-3, 0, -20});
  w.SetDirection({0, 1, 0});
  w.SetUp({1, 0, 0});
  w.SetScale({6, 6, 1});
  w.MaterialLibrary = &p.WaterLibrary;
  w.SetLibMaterialName("W1");
  // A still ripple between -0.25 and 0.25, with no time in it. For x below -8, z keeps the value
  // it came in with.
  w.OnGetHeight = [](float x, float y, float& z, glm::vec4&, glm::vec2&) {
    if (x >= -8) z = 0.25f * std::sin(1.7f * x + 2.3f * y);
  };
}

// Each of the 11 x 11 cells gets a pad proxy and a frog proxy, and Visible picks those the layout
// shows. The proxies share two master meshes, which are hidden themselves.
void AddBoard(TPondPreview& p, TGLBaseSceneObject& pond, const TZarnStreams& archive, bool leap) {
  TGLFreeForm& green = AddFreeForm(pond, p.Library, archive, "L.3DS", "Green");
  green.Visible = false;
  TGLFreeForm& frog = AddFreeForm(pond, p.Library, archive, "FROG.3DS", "Frog");
  frog.Visible = false;
  frog.SetDirection({0, 0, -1});
  TGLDummyCube& frogs = pond.AddNewChild<TGLDummyCube>("dmc_Frogs");
  TGLDummyCube& greens = pond.AddNewChild<TGLDummyCube>("dmc_Greens");
  // Both frames face 32 degrees above +Z, so a pad and a frog given the same cell coordinates line
  // up.
  for (TGLDummyCube* board : {&frogs, &greens}) {
    board->SetDirection({0, 0.529919f, 0.848048f});
    board->SetUp({0, 0.848048f, -0.529919f});
  }
  p.Board = &frogs;
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 11; ++col) {
      // A cross of two 3 x 9 bars sharing a 3 x 3 middle: 27 + 27 - 9 = 45 pads.
      const bool pad = (row >= 1 && row <= 9 && col >= 4 && col <= 6) || (row >= 4 && row <= 6 && col >= 1 && col <= 9);
      // The centre starts empty, which leaves 44 frogs, or 43 when the one at column 3 is shown in
      // flight instead.
      const bool hasFrog = pad && !(row == 5 && col == 5) && !(leap && row == 5 && col == 3);
      const float x = 1.275f * col - 5.5f, y = 9.9f - row;
      // sin takes the whole number as radians, which scatters the pitch between 26 and 34 degrees
      // yet repeats on each run. Row 5, column 5 gives sin(60), about -0.30, so 28.8 degrees. A
      // cell's pad and frog share the value, so they tilt together.
      const float pitch = 30.0f + 4.0f * std::sin(static_cast<float>(90 - 5 * row + (row * 7 + col * 13) % 30 - 15));
      for (int kind = 0; kind < 2; ++kind) {
        TGLProxyObject& proxy = (kind == 0 ? greens : frogs).AddNewChild<TGLProxyObject>("cell");
        proxy.MasterObject = kind == 0 ? static_cast<TGLBaseSceneObject*>(&green) : &frog;
        proxy.SetDirection({0, 0, -1});
        proxy.SetUp({0, 1, 0});
        proxy.SetScale(glm::vec3(0.012f));
        proxy.SetPosition(kind == 0 ? glm::vec3(x, y, 0.1f) : glm::vec3(x, y + 0.05f, 0.2f));
        proxy.SetPitchAngle(pitch);
        proxy.Visible = kind == 0 ? pad : hasFrog;
      }
    }
  TGLFreeForm& selector = AddFreeForm(frogs, p.Library, archive, "SELECTOR.3DS", "Lines");
  selector.SetScale(glm::vec3(0.032f));
  // The cell formula for column 5, row 7, with the frogs' 0.05 offset and another 0.1: x = 0.875,
  // y = 3.05. This must follow any change to the formula in the loop.
  selector.SetPosition({1.275f * 5 - 5.5f, 9.9f - 7 + 0.05f + 0.1f, 0.2f});
  selector.SetTurnAngle(20.0f);
  if (leap) {
    TGLFreeForm& jump = AddFreeForm(frogs, p.Library, archive, "FROGJUMP.3DS", "Frog");
    jump.SetDirection({0, 0, -1});
    jump.SetUp({0, 1, 0});
    jump.SetScale(glm::vec3(0.012f));
    // Column 4 is halfway between the frog's start at column 3 and the empty centre at column 5;
    // 1.6 lifts it clear of the seated frogs' 0.2.
    jump.SetPosition({1.275f * 4 - 5.5f, 9.9f - 5, 1.6f});
    jump.SetPitchAngle(30.0f);
    jump.SetTurnAngle(-90.0f);
  }
}

}  // namespace

// Adds to p without clearing it, so p should be freshly made: a second call would append another
// set of objects.
void BuildPondPreview(TPondPreview& p, const std::string& archivePath, bool leap) {
  InitVumliAssets();
  const std::pair<const char*, TBlendingMode> materials[] = {
      {"Sun", TBlendingMode::bmAdditive},   {"Gal", TBlendingMode::bmAdditive},  {"Border", TBlendingMode::bmOpaque},
      {"Lines", TBlendingMode::bmAdditive}, {"Veg1", TBlendingMode::bmOpaque},   {"Green", TBlendingMode::bmOpaque},
      {"Hill", TBlendingMode::bmOpaque},    {"Frog", TBlendingMode::bmOpaque}};
  for (const auto& [name, blending] : materials) {
    const QString ext = (QString(name) == "Veg1" || QString(name) == "Hill") ? ".bmp" : ".jpg";
    AddTextured(p.Library, name, QString(":/textures/") + name + ext, blending);
  }
  for (int i = 1; i <= 32; ++i)
    AddTextured(p.WaterLibrary, "W" + std::to_string(i), QString(":/textures/W%1.jpg").arg(i), TBlendingMode::bmAdditive);

  TZarnStreams archive;
  archive.LoadFromFile(archivePath);
  auto& root = p.Scene.Objects();
  AddSky(p);
  TGLDummyCube& target = root.AddNewChild<TGLDummyCube>("dmc_Cam");
  target.SetPosition({0, 5, 0});
  TGLDummyCube& pond = root.AddNewChild<TGLDummyCube>("dmc_Main");
  pond.SetPosition({-1, 0, 0});
  AddWater(p, pond);
  TGLFreeForm& hill = AddFreeForm(pond, p.Library, archive, "HILLS.3DS", "Hill");
  hill.SetPosition({0, 0, -20});
  hill.SetDirection({0, 0, -1});
  TGLFreeForm& grid = pond.AddNewChild<TGLFreeForm>("Grid");
  grid.MeshObjects = LoadMesh(archive, "GRID.3DS");
  grid.StructureChanged();
  // The grid carries its own material, as no library entry is made for its texture.
  grid.Material.Texture.Image = ResourceImage(":/textures/Grid.jpg");
  grid.Material.Texture.Disabled = false;
  grid.SetPosition({0.2f, 4.7f, -3.2f});
  grid.SetDirection({0, 0.515038f, 0.857167f});
  grid.SetUp({0, 0.857167f, -0.515038f});
  grid.SetScale({0.25f, 0.2f, 0.2f});
  TGLFreeForm& grass = AddFreeForm(pond, p.Library, archive, "GRASS.3DS", "Veg1");
  grass.SetPosition({-6, 0, -4});
  grass.SetScale({2, 2, 2});
  TGLFreeForm& grass2 = AddFreeForm(pond, p.Library, archive, "GRASS2.3DS", "Veg1");
  grass2.SetPosition({8, 0, -5});
  grass2.SetScale({0.07f, 0.1f, 0.1f});
  AddBoard(p, pond, archive, leap);
  TGLHUDSprite& back = root.AddNewChild<TGLHUDSprite>("hds_Back");
  back.SetPosition({75, 32, 0});
  back.Width = 139;
  back.Height = 48;
  back.MaterialLibrary = &p.Library;
  back.SetLibMaterialName("Border");
  p.Camera = &root.AddNewChild<TGLCamera>("cam_1");
  p.Camera->SetPosition({0, 9, 12});
  p.Camera->TargetObject = &target;
  p.Camera->DepthOfView = 150;
}

}  // namespace assetpreview
