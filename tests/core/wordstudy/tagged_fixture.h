#pragma once

#include <string>
#include <vector>

#include "mini_bible.h"
#include "temp_folder.h"

// A small tagged Bible: five verses of Genesis, Psalms and John with the
// word study's side files as the importer writes them (offsets counted by
// hand), a title with tags of its own, a span of two words, a word with two
// numbers, a morphology code and a tag on no word.
namespace vl::test {

inline const std::string kGenesis1v1 = "1 In the beginning God created the heaven and the earth.";
inline const std::string kGenesis2v4 =
    "4 These are the generations of the heavens and of the earth when they were created, in the day that the LORD "
    "God made the earth and the heavens,";
inline const std::string kPsalm3Title = "A Psalm of David, when he fled from Absalom his son.";
inline const std::string kPsalm3v1 = "1 LORD, how are they increased that trouble me! many are they that rise up against me.";
inline const std::string kJohn3v16 =
    "16 For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should not "
    "perish, but have everlasting life.";
inline const std::string kJohn21v15 =
    "15 So when they had dined, Jesus saith to Simon Peter, Simon, son of Jonas, lovest thou me more than these? He "
    "saith unto him, Yea, Lord; thou knowest that I love thee. He saith unto him, Feed my lambs.";

inline const std::string kTaggedFixtureTags =
    "versalume word tags 1\r\n"
    "1 1 1\t9+9:H7225\t19+3:H430\t23+7:H1254\t35+6:H8064\t42+3:H853\t50+5:H776\r\n"
    "1 2 4\t16+11:H8435\t35+7:H8064\t54+5:H776\t75+7:H1254\t91+3:H3117\t104+4:H3068\t109+3:H430\t113+4:H6213"
    "\t122+5:H776\t136+7:H8064\r\n"
    "19 3 1\tT2+5:H4210\tT11+5:H1732\tT26+4:H1272\tT31+4:H6440\tT36+7:H53\tT48+3:H1121\t2+4:H3068\t21+9:H7231"
    "\t36+7:H6862\t48+4:H7227\t72+2:H6965\r\n"
    "43 3 16\t3+3:G1063\t7+3:G2316\t11+2:G3779\t14+5:G25\t20+9:G2889\t31+4:G5620\t36+7:G1325\t44+3:G846"
    "\t48+13:G3439\t62+3:G5207\t127+11:G166\t139+4:G2222\r\n"
    "43 21 15\t3+2:G3767\t6+4:G3753\t20+5:G709\t27+5:G2424\t76+11:G25|robinson:V-PAI-2S\t88+2:G3165,G1691"
    "\t101+0:G3588\t158+4:G5368\t163+4:G4571\r\n";

inline const std::string kTaggedFixtureLexicon =
    "versalume lexicon 1\r\n"
    "H430\t\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D\t'\xC4\x95l\xC3\xB4h\xC3\xAEym\tel-o-heem'\t"
    "Plural of H433; gods in the ordinary sense\t2346 God;244 gods\r\n"
    "G25\t\xE1\xBC\x80\xCE\xB3\xCE\xB1\xCF\x80\xCE\xAC\xCF\x89\tagap\xC3\xA1\xC5\x8D\tag-ap-ah'-o\t"
    "to love (in a social or moral sense). Compare G5368.\t135 love;8 loved\r\n"
    "G5368\t\xCF\x86\xCE\xB9\xCE\xBB\xCE\xAD\xCF\x89\tphil\xC3\xA9\xC5\x8D\tfil-eh'-o\tto be a friend to\t\r\n";

// The fixture as a data folder: catalogue, books and side files. Map rows
// stand for canonical books by position, so the books between hold a verse.
inline void WriteTaggedBible(const TempFolder& root) {
  const std::vector<std::vector<std::string>> filler = {{"1 x"}};
  std::vector<MiniBook> oldTestament{
      {"Genesis", {{kGenesis1v1}, {"1 Thus the heavens and the earth were finished,", "2 x", "3 y", kGenesis2v4}}}};
  for (int book = 2; book < 19; ++book) oldTestament.push_back({"Book" + std::to_string(book), filler});
  oldTestament.push_back({"Psalms", {{"1 Blessed is the man"}, {"1 Why do the heathen rage"}, {kPsalm3Title, kPsalm3v1}}});
  std::vector<MiniBook> newTestament{{"Matthew", filler}, {"Mark", filler}, {"Luke", filler}};
  newTestament.push_back({"John", {{"1 In the beginning was the Word"}, {"1 There was a man"}, {"15 That whosoever", kJohn3v16}}});
  WriteMiniBible(root, "", "Tagged ", oldTestament, newTestament);
  root.Write("wordstudy/tags.txt", kTaggedFixtureTags);
  root.Write("wordstudy/lexicon.txt", kTaggedFixtureLexicon);
}

}  // namespace vl::test
