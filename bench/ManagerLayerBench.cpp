// Times a manager layer of 10 000 objects as a quadtree against the same
// objects in a plain list: drawing a small exposed region, and finding the
// object under the pointer.
//
//     manager_layer_bench [objects] [rounds]
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/graphics/manager/ZamManagerLayer.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

// A filled box that counts its drawings.
struct CountedBox : ZamFilledRectangle {
  CountedBox(ZamDisplay* display, const ZamRect& r, long* draws) : ZamFilledRectangle(display, r), draws(draws) {}
  void draw(ZamAbstractPort* port, const ZamTransformer* t, const ZamRegion* clip) override {
    ++*draws;
    ZamFilledRectangle::draw(port, t, clip);
  }
  // Points to a counter owned by the caller, which must outlive the box.
  long* draws;
};

// The times and the drawings are averages per round; found is the total over the rounds.
struct Result {
  double drawMicroseconds;
  double drawnPerExposure;
  double findMicroseconds;
  long found;
};

// Needs rounds of at least 1, which main checks.
double microsecondsSince(Clock::time_point start, int rounds) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / rounds;
}

// Builds a layer, then times its drawing and its searches. The generator restarts from the same
// seed at each call, so two calls that differ only in the list limit get the same boxes, exposures
// and points.
Result measure(ZamDisplay& display, ZamBitmap& port, std::uint16_t listLimit, int objects, int rounds) {
  // Declared before the layer, so it is destroyed after it, while the boxes hold its address.
  long draws = 0;
  ZamManagerLayer layer(nullptr, listLimit, 30, 0);
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> place(0, 4000);
  std::uniform_int_distribution<std::uint32_t> size(2, 20);
  for (int i = 0; i < objects; ++i)
    layer.add(new CountedBox(&display, ZamRect{place(random), place(random), size(random), size(random)}, &draws));
  Result result{};
  // Stops at 3900 so that a region 100 wide ends within the 0 to 4000 range where the boxes are
  // placed.
  std::uniform_int_distribution<std::int32_t> corner(0, 3900);
  auto start = Clock::now();
  for (int i = 0; i < rounds; ++i) {
    // Brings a random corner of the layer to the port's origin: with a corner at 1500, a box at
    // 1520 is drawn at 20.
    ZamTransformer shift(1, 0, 0, 1, -corner(random), -corner(random));
    ZamRegion exposed(ZamRect{0, 0, 100, 100});
    layer.draw(&port, &shift, &exposed, &exposed);
  }
  result.drawMicroseconds = microsecondsSince(start, rounds);
  result.drawnPerExposure = double(draws) / rounds;
  start = Clock::now();
  // Summing the sizes gives main a figure to compare between the two runs.
  for (int i = 0; i < rounds; ++i)
    result.found += long(layer.objectsAt(ZamPoint{place(random), place(random)}, nullptr).size());
  result.findMicroseconds = microsecondsSince(start, rounds);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  int objects = argc > 1 ? std::atoi(argv[1]) : 10000;
  int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
  // Text that is not a number becomes 0 and is refused here. The upper bound keeps the object
  // count below the 65535 list limit, so the second run never leaves the plain list.
  if (objects < 1 || objects > 60000 || rounds < 1) {
    std::fprintf(stderr, "usage: manager_layer_bench [objects 1..60000] [rounds]\n");
    return 2;
  }
  ZamDisplay display("ManagerBench");
  auto* port = new ZamBitmap(&display, 100, 100, 24);
  port->lock();
  // The list limit decides: 30 switches to the quadtree at once, 65535
  // keeps the plain list.
  Result tree = measure(display, *port, 30, objects, rounds);
  Result list = measure(display, *port, 65535, objects, rounds);
  std::printf("%d objects, %d rounds; a 100 x 100 exposed region, one point each round\n", objects, rounds);
  std::printf("%-10s %14s %16s %14s\n", "", "draw (us)", "drawn/exposure", "find (us)");
  std::printf("%-10s %14.1f %16.1f %14.2f\n", "quadtree", tree.drawMicroseconds, tree.drawnPerExposure,
              tree.findMicroseconds);
  std::printf("%-10s %14.1f %16.1f %14.2f\n", "list", list.drawMicroseconds, list.drawnPerExposure,
              list.findMicroseconds);
  // The list's time over the tree's: above 1 the quadtree is faster, so 50 us against 10 us prints
  // x5.0.
  std::printf("speed-up: draw x%.1f, find x%.1f\n", list.drawMicroseconds / tree.drawMicroseconds,
              list.findMicroseconds / tree.findMicroseconds);
  port->unLock();
  // The exit status depends on both runs finding the same number of objects, not on their speed.
  return tree.found == list.found ? 0 : 1;
}
