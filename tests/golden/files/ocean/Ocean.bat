cd Color
copy "Ocean.xml" files.xml
exit