#include "platform/PdfDocument.h"

#include "platform/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

TEST(PdfDocumentTest, PagesOfPixelsMakeAPdfFile) {
  ScratchDirectory dir;
  std::string path = dir.path() + "/pages.pdf";
  plat::PdfDocument document;
  const double identity[6] = {1, 0, 0, 1, 0, 0};
  plat::Image image(3, 2);
  image.fill(plat::rgb(255, 0, 0));
  EXPECT_FALSE(document.paintImage(image, identity, false));
  ASSERT_TRUE(document.open(path, true));
  EXPECT_DOUBLE_EQ(document.widthPoints(), plat::PdfDocument::kA4HeightPoints);
  EXPECT_DOUBLE_EQ(document.heightPoints(), plat::PdfDocument::kA4WidthPoints);
  EXPECT_TRUE(document.paintImage(image, identity, false));
  EXPECT_TRUE(document.showPage());
  EXPECT_TRUE(document.paintImage(image, identity, true));
  EXPECT_TRUE(document.close());
  EXPECT_FALSE(document.isOpen());
  std::ifstream in(path, std::ios::binary);
  std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
}

TEST(PdfDocumentTest, AFileThatCannotBeWrittenIsRefused) {
  plat::PdfDocument document;
  EXPECT_FALSE(document.open("/no/such/directory/x.pdf", false));
  EXPECT_FALSE(document.isOpen());
  EXPECT_FALSE(document.close());
}
