cd Color
copy "Title.xml" files.xml
exit