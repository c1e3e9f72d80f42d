<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Trappe à carburant</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Choisissez une trappe</h1>
<p>Cliquez sur un modèle : il se place au-dessus de la roue gauche. Vous pourrez ensuite l’amener sur la trappe de votre voiture.</p>
<div class="catalogue three">
<a class="item" href="app:trape_alu_course.bmp_" title="Alu course"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/alu_course.bmp" width="52" height="52" alt=""></span><span>Alu course</span></a>
<a class="item" href="app:trape_carbone.bmp_" title="Carbone"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/carbone.bmp" width="52" height="52" alt=""></span><span>Carbone</span></a>
<a class="item" href="app:trape_chrome.bmp_" title="Chrome"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/chrome.bmp" width="52" height="52" alt=""></span><span>Chrome</span></a>
<a class="item" href="app:trape_rouge_anodise.bmp_" title="Rouge anodisé"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/rouge_anodise.bmp" width="52" height="52" alt=""></span><span>Rouge anodisé</span></a>
<a class="item" href="app:trape_noir_mat.bmp_" title="Noir mat"><span class="paper"><img class="upright" src="../MiniSiteZBQ/images/trappe/noir_mat.bmp" width="52" height="52" alt=""></span><span>Noir mat</span></a>
</div>

<div class="footer-links"><a class="link" href="index_ok.php">← Retour au menu</a></div>
</body>
</html>
