// What the Team dialog keeps of a connection string: everything but a password, in either form libpq reads.
#include <gtest/gtest.h>

#include "ConninfoPassword.h"

namespace terrovane::pg {
namespace {

TEST(ConninfoPassword, APasswordComesOutOfEitherFormAndTheRestStays) {
    const ConninfoWithoutPassword plain = TakePasswordOut("host=office.example dbname=team");
    EXPECT_EQ(plain.conninfo, "host=office.example dbname=team");
    EXPECT_FALSE(plain.password.has_value());

    const ConninfoWithoutPassword keyValue =
        TakePasswordOut("host=office.example password='it\\'s \\\\ secret' dbname=team sslmode=verify-full");
    EXPECT_EQ(keyValue.password, std::optional<std::string>("it's \\ secret"));
    EXPECT_EQ(keyValue.conninfo.find("secret"), std::string::npos);
    EXPECT_EQ(TakePasswordOut(keyValue.conninfo).conninfo, keyValue.conninfo);  // nothing more to take
    EXPECT_NE(keyValue.conninfo.find("sslmode='verify-full'"), std::string::npos) << keyValue.conninfo;

    const ConninfoWithoutPassword uri = TakePasswordOut("postgresql://ann:s%40cret@office.example:5433/team");
    EXPECT_EQ(uri.password, std::optional<std::string>("s@cret"));
    EXPECT_EQ(uri.conninfo.find("cret"), std::string::npos) << uri.conninfo;
    EXPECT_NE(uri.conninfo.find("user='ann'"), std::string::npos) << uri.conninfo;
    EXPECT_NE(uri.conninfo.find("port='5433'"), std::string::npos) << uri.conninfo;

    // libpq cannot read it: left as it is, for the connection to say what is wrong.
    EXPECT_EQ(TakePasswordOut("host='unclosed").conninfo, "host='unclosed");
}

}  // namespace
}  // namespace terrovane::pg
